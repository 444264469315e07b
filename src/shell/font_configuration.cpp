#include "shell/font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace shell {

// Qt reads the same configuration on first use of a font; once it is read, that costs nothing.
// Should reading fail here, Qt meets the failure itself, as it would without this.
FontConfigurationReader::FontConfigurationReader() : reader_([] { FcInit(); }) {}

FontConfigurationReader::~FontConfigurationReader()
{
    wait();
}

void FontConfigurationReader::wait()
{
    if (reader_.joinable())
        reader_.join();
}

}  // namespace shell
