# Writes the fact files of data/ into a C++ source as string constants, so that the core
# carries its designation facts and needs no files at run time:
#   cmake -DDATA_DIR=... -DFILES=a.tsv,dimensions/b.tsv -DOUT=embedded_facts.cpp -P embed_facts.cmake
string(REPLACE "," ";" files "${FILES}")
set(delimiter "vantorel_facts")
set(body "")
set(entries "")
set(index 0)
foreach(file IN LISTS files)
  file(READ "${DATA_DIR}/${file}" text)
  string(FIND "${text}" ")${delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${file} holds the text )${delimiter}\" and cannot be embedded")
  endif()
  string(APPEND body "constexpr std::string_view kFile${index} = R\"${delimiter}(${text})${delimiter}\";\n")
  string(APPEND entries "    {\"${file}\", kFile${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()
set(source "// Generated at build time from the fact files of data/ by embed_facts.cmake. Do not edit.
#include \"designation/embedded_facts.h\"

#include <array>

namespace vantorel::designation {
namespace {

${body}
constexpr std::array<EmbeddedFactFile, ${index}> kFiles{{
${entries}}};

} // namespace

std::span<const EmbeddedFactFile> embeddedFactFiles()
{
    return kFiles;
}

} // namespace vantorel::designation
")
file(WRITE "${OUT}.tmp" "${source}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
