# The builders know what has changed, so they simply run on every build. Debian's Python has the modules they use.
set(python /usr/bin/python3)
set(generated_dir ${PROJECT_BINARY_DIR}/generated)

add_custom_target(assets ALL
  COMMAND ${python} tools/assets/build.py assets ${PROJECT_BINARY_DIR}/assets
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Building pictures, sounds and texts")

file(GLOB text_files CONFIGURE_DEPENDS assets/text/*.txt)
set(message_headers ${text_files})
list(TRANSFORM message_headers REPLACE ".*/(.*)\\.txt$" "${generated_dir}/msg/\\1.h")
add_custom_target(message-names
  COMMAND ${python} tools/assets/texts.py --headers assets ${generated_dir}
  BYPRODUCTS ${message_headers}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Naming the messages")
