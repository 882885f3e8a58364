#pragma once

#include <string>
#include <vector>

#include "core/IDataSerializer.h"

namespace CrossPromo {

// One app of the catalogue: its picture's address and the link opened when the picture is pressed.
struct IconData {
    std::string img;
    std::string url;

    void Keys(Vantry::Core::SaveVisitor& v) {
        v.Key("img", img);
        v.Key("url", url);
    }
};

// The catalogue, downloaded and cached alike.
struct CrossPromoPersisterData {
    std::vector<IconData> banners;
    std::vector<IconData> popups;

    void ResetData() {
        banners.clear();
        popups.clear();
    }
    void Keys(Vantry::Core::SaveVisitor& v) {
        v.Key("banners", banners);
        v.Key("popups", popups);
    }
};

}  // namespace CrossPromo
