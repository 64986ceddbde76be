<IMG src="\pA" alt="\eB" width="\n1" height="\n2" align="\cC">
