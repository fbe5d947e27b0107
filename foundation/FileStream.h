// A MemoryStream holding the deciphered content of one enciphered resource.
#pragma once

#include "foundation/MemoryStream.h"

class IFileStream : public MemoryStream {
public:
    // Reads name + ".cpt" through the resource lookup and deciphers it with the data key. The
    // stream is good and at position 0; it is empty when the file is missing, empty or not a
    // valid container.
    explicit IFileStream(const char* name);
};
