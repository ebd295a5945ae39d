#pragma once

#include <array>
#include <exception>

namespace glintrove::backend {

/// Why the server turns a call down: the reply's error code, and the text key of its message.
struct Reason {
    int code;
    const char* textKey;
};

inline constexpr Reason BAD_REQUEST{100001, "error_bad_request"};
inline constexpr Reason BAD_SIGNATURE{100002, "error_bad_signature"};
inline constexpr Reason SERVER_FAULT{100003, "error_server_fault"};
inline constexpr Reason SIGN_IN_REQUIRED{100005, "error_sign_in_required"};
/// The game signs the player out when it sees this code, so it stands for nothing else.
inline constexpr Reason BAD_CREDENTIALS{100006, "error_bad_credentials"};
inline constexpr Reason BAD_TRANSFER_CODE{200001, "error_bad_transfer_code"};
inline constexpr Reason SOCIAL_ACCOUNT_UNKNOWN{200002, "error_social_account_unknown"};
inline constexpr Reason SOCIAL_ACCOUNT_TAKEN{200003, "error_social_account_taken"};
/// A name that holds a character that would not show where it stands, or a control.
inline constexpr Reason NAME_HIDES_CHARACTER{200004, "error_name_hides_character"};
inline constexpr Reason NAME_SHOWS_NOTHING{200005, "error_name_shows_nothing"};
inline constexpr Reason NAME_ANGLE_BRACKETS{200006, "error_name_angle_brackets"};
inline constexpr Reason NAME_TOO_LONG{200007, "error_name_too_long"};
/// A letter that carries more marks than any script's spelling puts on one.
inline constexpr Reason NAME_TOO_MANY_MARKS{200008, "error_name_too_many_marks"};
/// A character that the game's faces draw wider than any script's letter or syllable.
inline constexpr Reason NAME_TOO_WIDE{200009, "error_name_too_wide"};
inline constexpr Reason NOT_FOUND{300001, "error_not_found"};
inline constexpr Reason NOT_AVAILABLE{300002, "error_not_available"};
inline constexpr Reason NOT_OWNED{300003, "error_not_owned"};
inline constexpr Reason NOT_READY{300004, "error_not_ready"};
inline constexpr Reason ALREADY_CLAIMED{300005, "error_already_claimed"};
inline constexpr Reason ALREADY_FULL{300006, "error_already_full"};
inline constexpr Reason DAILY_LIMIT{300007, "error_daily_limit"};
inline constexpr Reason TOO_FEW_COINS{400001, "error_too_few_coins"};
inline constexpr Reason TOO_FEW_GEMS{400002, "error_too_few_gems"};
inline constexpr Reason TOO_LITTLE_STAMINA{400003, "error_too_little_stamina"};
inline constexpr Reason TOO_FEW_ITEMS{400004, "error_too_few_items"};
inline constexpr Reason BAD_RECEIPT{500001, "error_bad_receipt"};
inline constexpr Reason VIDEO_NOT_WATCHED{500002, "error_video_not_watched"};
inline constexpr Reason MATCH_UNKNOWN{600001, "error_match_unknown"};

inline constexpr std::array ALL_REASONS = {
    BAD_REQUEST,
    BAD_SIGNATURE,
    SERVER_FAULT,
    SIGN_IN_REQUIRED,
    BAD_CREDENTIALS,
    BAD_TRANSFER_CODE,
    SOCIAL_ACCOUNT_UNKNOWN,
    SOCIAL_ACCOUNT_TAKEN,
    NAME_HIDES_CHARACTER,
    NAME_SHOWS_NOTHING,
    NAME_ANGLE_BRACKETS,
    NAME_TOO_LONG,
    NAME_TOO_MANY_MARKS,
    NAME_TOO_WIDE,
    NOT_FOUND,
    NOT_AVAILABLE,
    NOT_OWNED,
    NOT_READY,
    ALREADY_CLAIMED,
    ALREADY_FULL,
    DAILY_LIMIT,
    TOO_FEW_COINS,
    TOO_FEW_GEMS,
    TOO_LITTLE_STAMINA,
    TOO_FEW_ITEMS,
    BAD_RECEIPT,
    VIDEO_NOT_WATCHED,
    MATCH_UNKNOWN,
};

/// Thrown by a rule to end the call. Nothing that the call changed is kept.
struct Refusal : std::exception {
    explicit Refusal(Reason reason) : reason(reason) {}
    const char* what() const noexcept override { return reason.textKey; }

    Reason reason;
};

inline void Require(bool condition, Reason otherwise) {
    if (!condition) throw Refusal(otherwise);
}

}  // namespace glintrove::backend
