# A parameter's index and its method are distinct types: compiles realuse.cpp (the tree's use) and
# expects each planted source to fail on the parameter address types: an index handed to a link or
# an inform, a method where an index is wanted, an index enumeration or a cParameterIndex made into
# a method, a method or a method enumeration made into an index (the deleted constructors), and a
# plain UWORD handed to PrepareInform.
# -DCOMPILER=<c++> -DINCLUDES=<include folders, separated by |> -DDIR=<folder of the sources>
string(REPLACE "|" ";" folders "${INCLUDES}")
set(FLAGS "")
foreach(folder ${folders})
  list(APPEND FLAGS -I${folder})
endforeach()
function(compile source result output)
  execute_process(COMMAND ${COMPILER} -std=c++20 -fPIC -fsyntax-only ${FLAGS} ${DIR}/${source}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

compile(realuse.cpp code out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "realuse.cpp does not compile:\n${out}")
endif()
foreach(planted indexformethod.cpp methodforindex.cpp informindex.cpp indexenumerationasmethod.cpp methodasindex.cpp
                methodenumerationasindex.cpp indexasmethod.cpp uwordinform.cpp)
  compile(${planted} code out)
  if(code EQUAL 0)
    message(SEND_ERROR "${planted} compiles: an index and a method are interchangeable")
  elseif(NOT out MATCHES "cParameter(Index|Method)|use of deleted function")
    message(SEND_ERROR "${planted} fails for another reason:\n${out}")
  else()
    message(STATUS "${planted} fails to compile, as it must")
  endif()
endforeach()
