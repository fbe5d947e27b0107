/*
 * Keeps the list of requested downloads and passes the shell's reports to the listeners of each
 * URL. Download adds a URL to the pending list, and CancelDownload or OnComplete takes it off. The
 * reports all go out through Notify, which allows listeners to register and unregister while it
 * runs. Pending URLs and listeners are kept apart, so ending a download leaves its registrations
 * in place.
 */
#include "platform/DownloadMgr.h"

#include <algorithm>

#include "platform/ShellCommand.h"

CDownloadMgr* CDownloadMgr::Instance() {
    static CDownloadMgr manager;
    return &manager;
}

bool CDownloadMgr::Download(const std::string& url, const std::string& localPath) {
    // A repeat for a pending URL sends nothing, even with another localPath, and still returns
    // true.
    if (IsPending(url)) {
        return true;
    }
    // Recorded before the send, so a completion reported from within Send would already find the
    // entry.
    m_pending.push_back(url);
    ShellCommand::Send(ShellCommand::kDownload, url + "," + localPath);
    return true;
}

void CDownloadMgr::CancelDownload(const std::string& url) {
    auto it = std::find(m_pending.begin(), m_pending.end(), url);
    if (it == m_pending.end()) {
        return;
    }
    m_pending.erase(it);
    Notify(url,
           [&](DownloadCallback* l) { l->OnDownloadComplete(url, DownloadCallback::kCancelled); });
    ShellCommand::Send(ShellCommand::kCancelDownload, url);
}

void CDownloadMgr::OnProgress(const std::string& url, int progress) {
    Notify(url, [&](DownloadCallback* l) { l->OnDownloadProgress(url, progress); });
}

void CDownloadMgr::OnComplete(const std::string& url, bool ok) {
    auto it = std::find(m_pending.begin(), m_pending.end(), url);
    // A completion for a URL that is not pending still reaches its listeners.
    if (it != m_pending.end()) {
        m_pending.erase(it);
    }
    const int result = ok ? DownloadCallback::kCompleted : DownloadCallback::kFailed;
    Notify(url, [&](DownloadCallback* l) { l->OnDownloadComplete(url, result); });
}

bool CDownloadMgr::AddCallBack(DownloadCallback* listener, const std::string& url) {
    if (listener == nullptr || url.empty()) {
        return false;
    }
    // Serials come from one counter shared by all URLs, so no two registrations carry the same
    // one.
    m_listeners[url].push_back({listener, m_nextSerial++});
    return true;
}

void CDownloadMgr::DelCallBack(DownloadCallback* listener, const std::string& url) {
    auto it = m_listeners.find(url);
    // A list emptied by the removal is dropped from the map, so no URL stays behind with an empty
    // list.
    if (it != m_listeners.end() && RemoveFirst(it->second, listener) && it->second.empty()) {
        m_listeners.erase(it);
    }
}

void CDownloadMgr::DelCallBack(DownloadCallback* listener) {
    for (auto it = m_listeners.begin(); it != m_listeners.end();) {
        if (RemoveFirst(it->second, listener) && it->second.empty()) {
            // erase returns the next entry; advancing the erased iterator would be invalid.
            it = m_listeners.erase(it);
        } else {
            ++it;
        }
    }
}

void CDownloadMgr::DelCallBack(const std::string& url) {
    m_listeners.erase(url);
}

bool CDownloadMgr::IsPending(const std::string& url) const {
    return std::find(m_pending.begin(), m_pending.end(), url) != m_pending.end();
}

template <class Tell>
void CDownloadMgr::Notify(const std::string& url, Tell tell) {
    auto it = m_listeners.find(url);
    if (it == m_listeners.end()) {
        return;
    }
    // A callback may add or remove registrations, even erase this URL's whole entry, so the loop
    // must not touch the live list.
    const Registrations walk = it->second;
    for (const Registration& r : walk) {
        // The serial is looked up afresh before each call. If serials 0 and 1 are registered and
        // listener 0 removes the other, 1 is skipped; if it is added again at once it gets serial
        // 2, which is not in the copy and waits for the next report.
        if (IsRegistered(url, r.serial)) {
            tell(r.listener);
        }
    }
}

bool CDownloadMgr::IsRegistered(const std::string& url, std::uint64_t serial) const {
    auto it = m_listeners.find(url);
    return it != m_listeners.end() &&
           std::any_of(it->second.begin(), it->second.end(),
                       [serial](const Registration& r) { return r.serial == serial; });
}

bool CDownloadMgr::RemoveFirst(Registrations& list, const DownloadCallback* listener) {
    auto it = std::find_if(list.begin(), list.end(),
                           [listener](const Registration& r) { return r.listener == listener; });
    if (it == list.end()) {
        return false;
    }
    list.erase(it);
    return true;
}
