# The report library (tarvin_report).
