#include "data/tables/data_texts.h"

namespace glintrove {

MemberList DataText::Members() {
    return {{"key", key}, {"text", text}};
}

MemberList DataTexts::Members() {
    return {{"items", items}};
}

}  // namespace glintrove
