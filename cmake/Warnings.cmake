# Warnings for Velmaro's own targets. Call velmaro_warnings(target) on every target we build.
function(velmaro_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
  if(VELMARO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
