/*
 * Opens the HTTP library at run time and fills a table with its functions. Get runs Load once and
 * keeps the result, good or bad; Load opens the library, binds the functions by name and then
 * initialises it. A failure at any of these steps leaves a reason, and callers get a null table.
 */
#include "engine/platform/services/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace engine {

namespace {

struct Loaded {
    CurlLibrary library{};
    bool ok = false;
    std::string why;
};

// The cast trusts the slot's declared type, so that declaration must match the library's function
// exactly.
template <typename F>
bool Bind(void* handle, const char* name, F& slot, std::string& why) {
    slot = reinterpret_cast<F>(dlsym(handle, name));
    if (!slot) why = std::string("no ") + name + " in the HTTP library";
    return slot != nullptr;
}

Loaded Load() {
    Loaded out;
    void* handle = nullptr;
    // The library's own name on this system and the name of its other build.
    for (const char* name : {"libcurl.so.4", "libcurl-gnutls.so.4"})
        if ((handle = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    if (!handle) {
        // dlerror tells of the latest failed try, so the reason is about the second name.
        const char* error = dlerror();
        out.why = std::string("the HTTP library cannot be loaded (") + (error ? error : "libcurl.so.4") + ")";
        return out;
    }
    CurlLibrary& l = out.library;
    // The chain stops at the first missing function, and why names that one.
    out.ok = Bind(handle, "curl_global_init", l.global_init, out.why) &&
             Bind(handle, "curl_easy_init", l.easy_init, out.why) &&
             Bind(handle, "curl_easy_setopt", l.easy_setopt, out.why) &&
             Bind(handle, "curl_easy_getinfo", l.easy_getinfo, out.why) &&
             Bind(handle, "curl_easy_strerror", l.easy_strerror, out.why) &&
             Bind(handle, "curl_easy_cleanup", l.easy_cleanup, out.why) &&
             Bind(handle, "curl_multi_init", l.multi_init, out.why) &&
             Bind(handle, "curl_multi_add_handle", l.multi_add_handle, out.why) &&
             Bind(handle, "curl_multi_remove_handle", l.multi_remove_handle, out.why) &&
             Bind(handle, "curl_multi_perform", l.multi_perform, out.why) &&
             Bind(handle, "curl_multi_info_read", l.multi_info_read, out.why) &&
             Bind(handle, "curl_multi_poll", l.multi_poll, out.why) &&
             Bind(handle, "curl_multi_wakeup", l.multi_wakeup, out.why) &&
             Bind(handle, "curl_multi_cleanup", l.multi_cleanup, out.why);
    if (out.ok && l.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        out.ok = false;
        out.why = "the HTTP library did not start";
    }
    // Kept loaded for the program's life: its threads and handles may outlive any one storage.
    return out;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string& why) {
    // A static local is initialised once even when several threads arrive together. A failed load
    // is kept too and not tried again.
    static const Loaded loaded = Load();
    why = loaded.why;
    return loaded.ok ? &loaded.library : nullptr;
}

}  // namespace engine
