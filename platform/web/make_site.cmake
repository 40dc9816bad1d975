# Gathers the page's files into one folder for a static host, with nothing else in it,
# and writes the service worker with this build's name for its cache.
#   cmake -DVK_WEB_SOURCE=... -DVK_WEB_BUILT=... -DVK_SITE=... -P make_site.cmake
set(page_files index.html save_lock.js manifest.webmanifest favicon.png apple-touch-icon.png
  icon-192.png icon-512.png icon-maskable-512.png)
set(built_files vaskkeno.js vaskkeno.wasm)

file(REMOVE_RECURSE ${VK_SITE})
file(MAKE_DIRECTORY ${VK_SITE})
set(digests "")
set(listed "./")
foreach(name ${page_files})
  file(COPY ${VK_WEB_SOURCE}/${name} DESTINATION ${VK_SITE})
endforeach()
foreach(name ${built_files})
  file(COPY ${VK_WEB_BUILT}/${name} DESTINATION ${VK_SITE})
endforeach()
foreach(name ${page_files} ${built_files})
  file(SHA256 ${VK_SITE}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
  string(APPEND listed " ${name}")
endforeach()
string(SHA256 build_digest "${digests}")
string(SUBSTRING ${build_digest} 0 16 VK_BUILD_ID)
set(VK_SITE_FILES ${listed})
configure_file(${VK_WEB_SOURCE}/service-worker.js.in ${VK_SITE}/service-worker.js @ONLY)
