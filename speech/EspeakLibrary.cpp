/*
 * Opens the speech engine's shared library at run time and fills the struct's function pointers
 * from it, reporting failure by a false return and a text.
 */
#include "speech/EspeakLibrary.h"

#include "platform/system/LibrarySymbol.h"

bool EspeakLibrary::Open(std::string& fault)
{
    // RTLD_LOCAL keeps the library's symbols from serving libraries loaded later. No dlclose
    // follows, since unloading would leave the pointers dangling.
    void* library = dlopen("libespeak-ng.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) {
        // dlerror tells of the latest failure, so it is read before another dl call can replace
        // it.
        fault = "the speech engine cannot be loaded: " + std::string(dlerror());
        return false;
    }
    // The chain stops at the first function not found and leaves the later pointers untouched, so
    // the struct is fit for use only after Open returned true.
    const bool complete = LibrarySymbol(library, InitializePath, "espeak_ng_InitializePath")
                          && LibrarySymbol(library, Initialize, "espeak_ng_Initialize")
                          && LibrarySymbol(library, InitializeOutput, "espeak_ng_InitializeOutput")
                          && LibrarySymbol(library, SampleRate, "espeak_ng_GetSampleRate")
                          && LibrarySymbol(library, SetVoice, "espeak_ng_SetVoiceByName")
                          && LibrarySymbol(library, Synthesize, "espeak_ng_Synthesize")
                          && LibrarySymbol(library, Describe, "espeak_ng_GetStatusCodeMessage")
                          && LibrarySymbol(library, ClearErrorContext, "espeak_ng_ClearErrorContext")
                          && LibrarySymbol(library, Terminate, "espeak_ng_Terminate")
                          && LibrarySymbol(library, SetSynthCallback, "espeak_SetSynthCallback")
                          && LibrarySymbol(library, SetPhonemeTrace, "espeak_SetPhonemeTrace")
                          && LibrarySymbol(library, TextToPhonemes, "espeak_TextToPhonemes")
                          && LibrarySymbol(library, Info, "espeak_Info");
    if (!complete)
        fault = "the speech engine's library lacks a function the game needs";
    return complete;
}
