set(settings_layer_high low)
set(settings_layer_low)
