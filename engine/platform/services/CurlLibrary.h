#pragma once
// The HTTP transport's library, loaded when the first HTTP storage is made rather than with the program:
// linked in, it and the thirty-odd libraries it pulls in are mapped and relocated at every start, which
// is most of the time to the first screen, though only a player who sets "cloudTransport" to "http"
// ever uses it.
#include <curl/curl.h>

#include <string>

namespace engine {

struct CurlLibrary {
    CURLcode (*global_init)(long flags);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    const char* (*easy_strerror)(CURLcode);
    void (*easy_cleanup)(CURL*);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, struct curl_waitfd[], unsigned int, int, int*);
    CURLMcode (*multi_wakeup)(CURLM*);
    CURLMcode (*multi_cleanup)(CURLM*);

    // The library, initialised once; nullptr when it cannot be loaded, with the reason in `why`.
    static const CurlLibrary* Get(std::string& why);
};

}  // namespace engine
