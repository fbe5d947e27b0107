// The native side of the file downloads the Java shell performs. A request sends "@download@"
// unless its URL is still pending; the shell's progress and completion reports go to the
// listeners registered for that URL. The manager never opens or checks a downloaded file.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

// A listener of one URL's download reports. Listeners are not owned by the manager.
class DownloadCallback {
public:
    enum Result { kCompleted = 0, kFailed = 1, kCancelled = 2 };

    virtual void OnDownloadProgress(const std::string& url, int progress) = 0;
    virtual void OnDownloadComplete(const std::string& url, int result) = 0;

protected:
    ~DownloadCallback() = default;
};

class CDownloadMgr : public engine::Ref {
public:
    // The one manager of the process, built on first use.
    static CDownloadMgr* Instance();

    // Sends "@download@" with url + "," + localPath unless url is pending; always true.
    bool Download(const std::string& url, const std::string& localPath);
    // For a pending url: ends it, tells its listeners kCancelled, then sends
    // "@cancel_download@" with the url. Nothing for a url that is not pending.
    void CancelDownload(const std::string& url);

    // Reports from the shell. A completion ends the url's pending request, if any, and tells
    // its listeners kCompleted (ok) or kFailed; the listeners stay registered.
    void OnProgress(const std::string& url, int progress);
    void OnComplete(const std::string& url, bool ok);

    // Registers a listener for url (once more if it already is); false for an empty url or a
    // null listener.
    bool AddCallBack(DownloadCallback* listener, const std::string& url);
    // Removes one registration of the listener for url.
    void DelCallBack(DownloadCallback* listener, const std::string& url);
    // Removes one registration of the listener from every url.
    void DelCallBack(DownloadCallback* listener);
    // Removes every listener of url.
    void DelCallBack(const std::string& url);

    bool IsPending(const std::string& url) const;

private:
    struct Registration {
        DownloadCallback* listener;
        std::uint64_t serial;  // tells two registrations of one listener apart
    };
    using Registrations = std::vector<Registration>;

    CDownloadMgr() = default;
    ~CDownloadMgr() override = default;

    // Calls tell on every listener of url, from a copy of the list taken first; a
    // registration removed meanwhile is skipped.
    template <class Tell>
    void Notify(const std::string& url, Tell tell);
    bool IsRegistered(const std::string& url, std::uint64_t serial) const;
    static bool RemoveFirst(Registrations& list, const DownloadCallback* listener);

    std::vector<std::string> m_pending;  // in request order
    std::map<std::string, Registrations> m_listeners;
    std::uint64_t m_nextSerial = 0;
};
