// A MemoryStream holding the deciphered content of one enciphered resource.
#pragma once

#include "foundation/MemoryStream.h"

class IFileStream : public MemoryStream {
public:
    // Reads name + ".cpt" through the resource lookup and deciphers it with the data key. The
    // stream is good and at position 0; it is empty when the file is missing, empty or not a
    // valid container (a file that does not decipher is named in the log, ContentReport.h).
    explicit IFileStream(const char* name);
};
