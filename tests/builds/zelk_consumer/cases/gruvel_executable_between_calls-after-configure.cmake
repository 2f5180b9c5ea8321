check_rule_runs("${bin}" first_tables "${PREFIX}/bin/gruvel")
check_rule_runs("${bin}" check_tables "${bin}/tools/gruvel")
