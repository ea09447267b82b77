# The installed program, one folder: the utility, the driver library, the
# sample settings file and the language files.
install(TARGETS QeUI RUNTIME DESTINATION .)
install(TARGETS dazedud LIBRARY DESTINATION . RUNTIME DESTINATION .)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/dazedud/certificates/ DESTINATION certificates)
install(FILES ${PROJECT_SOURCE_DIR}/app/QeUI.sample.ini DESTINATION . RENAME QeUI.ini)
install(FILES ${PROJECT_SOURCE_DIR}/lang/Lang0409.ini DESTINATION Languages)
