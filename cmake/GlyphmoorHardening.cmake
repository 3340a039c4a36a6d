# The hardening Debian builds its packages with (what `dpkg-buildflags`
# gives with hardening=+all on amd64): fortified string and memory calls,
# stack protector, read-only relocations bound at start-up, and
# position-independent executables. On for every target of ours, in every
# build: the tools read pictures from anywhere.
option(GLYPHMOOR_HARDENING "Build with the distribution's hardening flags" ON)

if(GLYPHMOOR_HARDENING)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  # Fortified calls need the optimiser; a Debug build would only be warned
  # (an error with GLYPHMOOR_WERROR). The sanitizers replace these very
  # calls with their own checking ones, which the fortified forms bypass,
  # so the sanitizer and fuzz builds go without.
  if(NOT GLYPHMOOR_SANITIZE AND NOT GLYPHMOOR_FUZZ)
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  endif()
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
