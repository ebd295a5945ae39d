#pragma once

#include <cstdint>
#include <vector>

namespace glintrove {

/// A character as the placeholder player owns it, before the server has told what the real one owns.
struct Character {
    enum class ID { SPRIG, BUBBIN, TOCK, FIZZ, MANGO, FLURRY, NOVA };
    enum class TOKEN { TOKEN_0, TOKEN_1, TOKEN_2, TOKEN_3, TOKEN_4, TOKEN_5, TOKEN_6 };

    ID id = ID::SPRIG;
    int32_t exp = 0;
    std::vector<int32_t> skins;
    TOKEN tokenType = TOKEN::TOKEN_0;

    static Character GetDefaultCharacter();
    int32_t GetLv() const;
};

}  // namespace glintrove
