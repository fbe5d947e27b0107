// A growing set of atlases of one size: a picture that no longer fits the last atlas goes into
// a new one.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/ImagePackage.h"

class CImagePackages : public ImagePackageInterface {
public:
    // No atlas is made before the first addition.
    CImagePackages(int width, int height) : m_width(width), m_height(height) {}

    bool AddPng(const std::string& name) override;
    bool AddJpg(const std::string& name) override;
    bool AddJpg(const std::string& name, int factor) override;
    // The sprite of the first atlas, in the order made, that holds the name.
    engine::Sprite* CreateSprite(const std::string& name) override;
    virtual bool IsExist(const std::string& name) const;

    int Count() const { return static_cast<int>(m_packages.size()); }

private:
    bool Add(const std::string& name, const std::function<bool(CImagePackage&)>& add);
    CImagePackage& Open();

    int m_width;
    int m_height;
    std::vector<std::unique_ptr<CImagePackage>> m_packages;
};
