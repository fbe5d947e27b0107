/*
 * Spreads pictures over several atlases and answers by name across all of them. The three
 * additions wrap the matching CImagePackage call in a function, so that Add can run it on the last
 * atlas and, if that one is full, once more on a new one. Earlier atlases are searched but not
 * filled further.
 */
#include "ui/ImagePackages.h"

bool CImagePackages::AddPng(const std::string& name) {
    return Add(name, [&](CImagePackage& package) { return package.AddPng(name); });
}

bool CImagePackages::AddJpg(const std::string& name) {
    return Add(name, [&](CImagePackage& package) { return package.AddJpg(name); });
}

bool CImagePackages::AddJpg(const std::string& name, int factor) {
    return Add(name, [&](CImagePackage& package) { return package.AddJpg(name, factor); });
}

bool CImagePackages::Add(const std::string& name, const std::function<bool(CImagePackage&)>& add) {
    if (IsExist(name)) {
        return true;
    }
    if (m_packages.empty()) {
        Open();
    }
    if (add(*m_packages.back())) {
        return true;
    }
    // Only a full atlas is worth a new one; a picture refused for any other reason would be
    // refused by the new atlas too.
    if (m_packages.back()->GetStatus() != CImagePackage::kStatusFull) {
        return false;
    }
    // A full atlas has already compared the picture with its own width and height, so an empty one
    // of the same size has room.
    return add(Open());
}

CImagePackage& CImagePackages::Open() {
    // Held by pointer, an atlas keeps its address when the vector grows, so the returned reference
    // stays valid.
    m_packages.push_back(std::make_unique<CImagePackage>(m_width, m_height));
    return *m_packages.back();
}

engine::Sprite* CImagePackages::CreateSprite(const std::string& name) {
    for (const auto& package : m_packages) {
        if (engine::Sprite* sprite = package->CreateSprite(name)) {
            return sprite;
        }
    }
    return nullptr;
}

bool CImagePackages::IsExist(const std::string& name) const {
    for (const auto& package : m_packages) {
        if (package->IsExist(name)) {
            return true;
        }
    }
    return false;
}
