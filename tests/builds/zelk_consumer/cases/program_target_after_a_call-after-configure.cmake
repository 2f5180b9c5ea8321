check_rule_runs("${bin}" first_tables "${bin}/elsewhere/prefix/bin/gruvel")
check_rule_runs("${bin}" check_tables "${PREFIX}/bin/gruvel")
