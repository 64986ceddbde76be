<META name="description" content="\eA">
<META name="keywords" content="\eB">
