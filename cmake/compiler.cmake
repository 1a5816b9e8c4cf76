set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1 -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")

find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_link_libraries(common INTERFACE fmt::fmt Threads::Threads)
target_link_options(common INTERFACE -fuse-ld=mold)
# The presets stop at any warning. A build with flags of its own, as a distribution's, reports warnings and goes on, since
# another compiler or optimiser finds others.
option(CRATERLINE_WARNINGS_AS_ERRORS "Stop the build at any warning" OFF)
target_compile_options(common INTERFACE
  -Wall -Wextra $<$<BOOL:${CRATERLINE_WARNINGS_AS_ERRORS}>:-Werror>
  -Wno-missing-field-initializers # leaving fields out is what designated initialisers are for
  -Wno-restrict                   # g++ 12 raises it falsely on "text" + std::string
  # Whenever it optimises, g++ 12 raises these two falsely: on moving a std::variant, and on assigning a one-letter
  # string.
  -Wno-maybe-uninitialized -Wno-stringop-overflow
  -ffp-contract=off)              # both players must compute the same damage and craters

option(CRATERLINE_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(CRATERLINE_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  target_compile_options(common INTERFACE ${sanitizers})
  target_link_options(common INTERFACE ${sanitizers})
endif()

set(standard_headers
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
  <string> <unordered_map> <vector> <fmt/format.h>)
