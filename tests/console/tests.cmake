# tst_consoleConvert runs the built program (quelvid, which hands over to quelvid-cli) as a script would.
add_dependencies(tst_consoleConvert quelvid quelvid-cli)
add_dependencies(tst_consoleFolders quelvid quelvid-cli)
add_dependencies(tst_tracks quelvid quelvid-cli)
add_dependencies(tst_fitSize quelvid quelvid-cli)
