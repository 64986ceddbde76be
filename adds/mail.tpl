<A href="mailto:\eA">\eB</A>
