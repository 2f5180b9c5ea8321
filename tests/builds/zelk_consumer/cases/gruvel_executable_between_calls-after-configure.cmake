check_rule_runs("${bin}" first_tables "${PREFIX}/bin/gruvel")
check_rule_runs("${bin}" check_tables "${bin}/tools/gruvel")
read_text(first "${bin}/first_tables_gruvel/chartables.c")
read_text(second "${bin}/check_tables_gruvel/chartables.c")
check("the first call's tables are not the package gruvel's text"
      NOT first MATCHES "a lower-casing table")
check("the second call's tables are not the text of the GRUVEL_EXECUTABLE set before it"
      second MATCHES "a lower-casing table")
