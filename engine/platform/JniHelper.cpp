/*
 * Gives the rest of the platform code its access to Java. The VM pointer comes first: getEnv
 * derives the calling thread's environment from it, and the class lookup and string helpers work
 * on such an environment. The VM and the shell class are shared by all threads through state(),
 * without locking. Failed JNI calls have their exception cleared here, because most JNI functions
 * must not be called while one is pending.
 */
#include "engine/platform/JniHelper.h"

#include <cstdint>

#include "IbSettings.h"

namespace engine {
namespace {

struct State {
    JavaVM* vm = nullptr;
    jclass shellClass = nullptr;
};

State& state() {
    static State s;
    return s;
}

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Encodes one 16-bit unit of 0x0800 or more as three bytes: 0xD83D becomes ED A0 BD.
void appendThreeByte(std::string& out, std::uint32_t unit) {
    out += static_cast<char>(0xE0 | (unit >> 12));
    out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (unit & 0x3F));
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    // The cached class is a global reference of the VM set so far: it goes back to that VM
    // before the class is forgotten, or every new load of the library would leak one.
    if (state().shellClass != nullptr) {
        if (JNIEnv* env = getEnv()) {
            env->DeleteGlobalRef(state().shellClass);
        }
        state().shellClass = nullptr;
    }
    // Assigned last, since getEnv above must still reach the old VM.
    state().vm = vm;
}

JavaVM* JniHelper::getJavaVM() {
    return state().vm;
}

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = state().vm;
    if (vm == nullptr) {
        return nullptr;
    }
    void* env = nullptr;
    jint status = vm->GetEnv(&env, JNI_VERSION_1_4);
    // Only a detached thread is attached; one that came from Java already has an environment.
    if (status == JNI_EDETACHED) {
        if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
            return nullptr;
        }
    } else if (status != JNI_OK) {
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

jclass JniHelper::getShellClass(JNIEnv* env) {
    if (state().shellClass != nullptr || env == nullptr) {
        return state().shellClass;
    }
    // FindClass returns a local reference, valid only in this thread and native call, so a global
    // one is cached instead. A failed lookup is not cached, and the next call tries again.
    jclass local = env->FindClass(ibsettings::kShellClassJni);
    if (local == nullptr) {
        clearException(env);
        return nullptr;
    }
    state().shellClass = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return state().shellClass;
}

bool JniHelper::getString(JNIEnv* env, jstring string, std::string& out) {
    if (env == nullptr || string == nullptr) {
        return false;
    }
    const char* chars = env->GetStringUTFChars(string, nullptr);
    if (chars == nullptr) {
        clearException(env);
        return false;
    }
    // Copying up to the terminator loses nothing: JNI spells an embedded zero character as C0 80,
    // which is also how it arrives in out.
    out = chars;
    env->ReleaseStringUTFChars(string, chars);
    return true;
}

jstring JniHelper::newStringUTF(JNIEnv* env, const char* text) {
    // NewStringUTF expects modified UTF-8 and may abort the process on malformed bytes, so the
    // text is repaired first.
    std::string valid = toModifiedUtf8(text ? text : "");
    jstring result = env->NewStringUTF(valid.c_str());
    if (result == nullptr) {
        clearException(env);
    }
    return result;
}

// Each pass consumes one whole sequence or a single bad byte, so decoding picks up again right
// after the damage. Overlong forms count as invalid: a two-byte lead must be C2 or more, and E0
// must be followed by A0 or more.
std::string JniHelper::toModifiedUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        unsigned char c = p[i];
        if (c >= 0x01 && c <= 0x7F) {
            out += static_cast<char>(c);
            i += 1;
        } else if (c == 0x00) {
            out += "\xC0\x80";
            i += 1;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < n && isContinuation(p[i + 1]) &&
                   (c >= 0xC2 || (c == 0xC0 && p[i + 1] == 0x80))) {
            // C0 80 passes too, so a zero that is already in modified form is not encoded twice.
            out.append(text.substr(i, 2));
            i += 2;
        } else if ((c & 0xF0) == 0xE0 && i + 2 < n && isContinuation(p[i + 1]) &&
                   isContinuation(p[i + 2]) && (c != 0xE0 || p[i + 1] >= 0xA0)) {
            // Surrogates are allowed: modified UTF-8 spells supplementary characters with them.
            out.append(text.substr(i, 3));
            i += 3;
        } else if ((c & 0xF8) == 0xF0 && i + 3 < n && isContinuation(p[i + 1]) &&
                   isContinuation(p[i + 2]) && isContinuation(p[i + 3])) {
            std::uint32_t cp = (std::uint32_t{c & 0x07u} << 18) |
                               (std::uint32_t{p[i + 1] & 0x3Fu} << 12) |
                               (std::uint32_t{p[i + 2] & 0x3Fu} << 6) | (p[i + 3] & 0x3Fu);
            // Only the lead byte is consumed here; the continuation bytes then fail one by one, so
            // F5 80 80 80 yields four replacement characters.
            if (cp < 0x10000 || cp > 0x10FFFF) {
                out += "\xEF\xBF\xBD";
                i += 1;
                continue;
            }
            // U+1F600 leaves 0xF600, which splits into D83D and DE00 and is written as ED A0 BD ED
            // B8 80.
            cp -= 0x10000;
            appendThreeByte(out, 0xD800 | (cp >> 10));
            appendThreeByte(out, 0xDC00 | (cp & 0x3FF));
            i += 4;
        } else {
            out += "\xEF\xBF\xBD";
            i += 1;
        }
    }
    return out;
}

bool JniHelper::clearException(JNIEnv* env) {
    if (env == nullptr || !env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionClear();
    return true;
}

}  // namespace engine
