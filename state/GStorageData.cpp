#include "state/GStorageData.h"

CGStorageData& CGStorageData::Instance() {
    static CGStorageData store;
    return store;
}
