<SPAN style="color: \kA">\eB</SPAN>
