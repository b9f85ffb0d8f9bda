# Warnings for Velmaro's own targets. Call velmaro_warnings(target) on every target we build.
function(velmaro_warnings target)
  if(MSVC)
    # Windows builds with Visual Studio: its own spelling of the same strictness.
    target_compile_options(${target} PRIVATE /W4 /permissive- /utf-8)
    if(VELMARO_WERROR)
      target_compile_options(${target} PRIVATE /WX)
    endif()
    return()
  endif()
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
  if(VELMARO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
