# Shared test doubles.
