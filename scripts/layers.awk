# The layer table of check_layers.sh and check_symbols.sh. Layers, lowest first: modbus
# (net/modbus, no Qt) · platform · core · net · machine · input · ui (print, editors,
# settings, window) · app; builds (the profile table) sits on core and only app uses it.
# layer(path): the layer of a source path; allowed[layer]: " itself and the layers below ";
# widgetfree: the layers below the input layer, which link no widgets.
function layer(p) {
  if (p ~ /^net\/modbus\//) return "modbus"
  if (p ~ /^platform\//) return "platform"
  if (p ~ /^core\//) return "core"
  if (p ~ /^net\//) return "net"
  if (p ~ /^machine\//) return "machine"
  if (p ~ /^input\//) return "input"
  if (p ~ /^(print|editors|settings|window)\//) return "ui"
  if (p ~ /^builds\//) return "builds"
  if (p ~ /^app\//) return "app"
  return ""
}
BEGIN {
  widgetfree = " modbus platform core net machine builds "
  allowed["modbus"] = " modbus "
  allowed["platform"] = " platform modbus "
  allowed["core"] = " core platform modbus "
  allowed["net"] = " net core platform modbus "
  allowed["machine"] = " machine net core platform modbus "
  allowed["input"] = " input machine net core platform modbus "
  allowed["ui"] = " ui input machine net core platform modbus "
  allowed["builds"] = " builds core platform modbus "
  allowed["app"] = " app builds ui input machine net core platform modbus "
}
