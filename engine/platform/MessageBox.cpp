/*
 * Routes a message to Java when a VM is set and otherwise to the installed sink. The Java path
 * looks up the shell class and its static method on each call, converts both strings and drops the
 * message if any step fails.
 */
#include "engine/platform/MessageBox.h"

#include "engine/platform/JniHelper.h"

namespace engine {
namespace {

MessageBoxSink& sink() {
    static MessageBoxSink s;
    return s;
}

void showInJava(JNIEnv* env, const char* text, const char* title) {
    jclass shell = JniHelper::getShellClass(env);
    if (shell == nullptr) {
        return;
    }
    jmethodID method =
        env->GetStaticMethodID(shell, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V");
    if (method == nullptr) {
        JniHelper::clearException(env);
        return;
    }
    jstring jtitle = JniHelper::newStringUTF(env, title ? title : "");
    jstring jtext = JniHelper::newStringUTF(env, text);
    if (jtitle != nullptr && jtext != nullptr) {
        // Java takes the title first, the reverse of messageBox.
        env->CallStaticVoidMethod(shell, method, jtitle, jtext);
    }
    // Covers both a failed string conversion and an exception thrown by the Java method, so none
    // reaches the caller.
    JniHelper::clearException(env);
    // Freed by hand, since on a natively attached thread local references would otherwise pile up
    // until it detaches.
    if (jtitle != nullptr) {
        env->DeleteLocalRef(jtitle);
    }
    if (jtext != nullptr) {
        env->DeleteLocalRef(jtext);
    }
}

}  // namespace

void messageBox(const char* text, const char* title) {
    if (text == nullptr) {
        return;
    }
    if (JniHelper::getJavaVM() != nullptr) {
        if (JNIEnv* env = JniHelper::getEnv()) {
            showInJava(env, text, title);
        }
        // Inside a JVM the sink is never a fallback, even when no environment can be had.
        return;
    }
    if (sink()) {
        sink()(title ? title : "", text);
    }
}

MessageBoxSink setMessageBoxSink(MessageBoxSink s) {
    MessageBoxSink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

}  // namespace engine
