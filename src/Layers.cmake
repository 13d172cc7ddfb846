# Which folders of src/ each folder's code may include from: dependencies point one way, from
# the main window down to the stand-ins for the class library. Written once: each folder's
# library links the ones it names, and tests/architecture checks every #include against it.
set(settings_layer_app sheet supporter access board options desktop print i18n readers vcl)
set(settings_layer_sheet supporter board options desktop print i18n readers vcl)
set(settings_layer_supporter driver board options desktop i18n readers vcl)
set(settings_layer_driver)
set(settings_layer_access board options desktop vcl)
set(settings_layer_board options desktop i18n readers vcl)
set(settings_layer_options desktop vcl)
set(settings_layer_desktop vcl)
set(settings_layer_print)
set(settings_layer_vcl readers i18n)
set(settings_layer_readers i18n)
set(settings_layer_i18n)
