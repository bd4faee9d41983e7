# Versions of the seven deliverables: build/bin/<version>/Tarvel.
set(TARVEL_VERSIONS 6.2.01 6.1.01 5.12.01 5.6.01 5.3.01 5.2.01-V1 5.2.01-V2)

# Fonts of the panel's window-server font folder (<root>/usr/lib/fonts/).
# Staged once into the build tree; the run script and the tests copy them into their root.
set(TARVEL_FONT_SOURCES
  /usr/share/fonts/X11/misc/4x6.pcf.gz
  /usr/share/fonts/X11/misc/5x7.pcf.gz
  /usr/share/fonts/X11/misc/5x8.pcf.gz
  /usr/share/fonts/X11/misc/6x9.pcf.gz
  /usr/share/fonts/X11/misc/6x10.pcf.gz
  /usr/share/fonts/X11/misc/6x12.pcf.gz
  /usr/share/fonts/X11/misc/6x13.pcf.gz
  /usr/share/fonts/X11/misc/7x13.pcf.gz
  /usr/share/fonts/X11/misc/7x14.pcf.gz
  /usr/share/fonts/X11/misc/8x13.pcf.gz
  /usr/share/fonts/X11/misc/9x15.pcf.gz
  /usr/share/fonts/X11/misc/9x18.pcf.gz
  /usr/share/fonts/X11/misc/10x20.pcf.gz
  /usr/share/fonts/X11/misc/12x24.pcf.gz
  /usr/share/fonts/X11/misc/wenquanyi_9pt.pcf
  /usr/share/fonts/X11/misc/wenquanyi_12pt.pcf
  /usr/share/fonts/truetype/wqy/wqy-zenhei.ttc
  # The Chinese interface font (WenQuanYiMH, 16 px).
  /usr/share/fonts/truetype/wqy/wqy-microhei.ttc
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
  # Thai and Farsi interface texts.
  /usr/share/fonts/truetype/tlwg/Loma.ttf
  /usr/share/fonts/truetype/tlwg/Loma-Bold.ttf
  /usr/share/fonts/truetype/farsiweb/nazli.ttf
  /usr/share/fonts/truetype/farsiweb/nazlib.ttf)
set(TARVEL_FONT_STAGE ${CMAKE_BINARY_DIR}/panel-fonts)
file(MAKE_DIRECTORY ${TARVEL_FONT_STAGE})
foreach(f ${TARVEL_FONT_SOURCES})
  if(EXISTS ${f})
    file(COPY ${f} DESTINATION ${TARVEL_FONT_STAGE})
  else()
    message(WARNING "font ${f} missing")
  endif()
endforeach()

# The dot-font library (/opt/zk) built by tools/make_dot_fonts.
set(TARVEL_ZK_STAGE ${CMAKE_BINARY_DIR}/zk)
