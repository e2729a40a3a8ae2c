# The desktop program tarvin.
