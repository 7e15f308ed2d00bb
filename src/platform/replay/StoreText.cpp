/*
 * Copies the preference store into a list of typed text values and writes such a list back, and
 * makes strings fit for one line of a text file. SnapshotStore turns numbers into text that
 * WriteStoreValues parses back into the same numbers. Escaping is a separate step: neither the
 * snapshot nor the restore calls Escape or Unescape.
 */
#include "platform/replay/StoreText.h"

#include <cstdio>
#include <cstdlib>

#include "platform/services/PlayerPrefs.h"

namespace sb::replay {
namespace {

std::string FloatText(float value) {
    char buffer[32];
    // Nine significant digits are enough for strtof to give back the same float: 0.1f becomes
    // 0.100000001.
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::vector<StoredValue> SnapshotStore() {
    std::vector<StoredValue> values;
    for (const std::string& key : PlayerPrefs::Keys()) {
        StoredValue v{PlayerPrefs::TypeOf(key), key, {}};
        switch (v.type) {
            case PrefType::Int: v.text = std::to_string(PlayerPrefs::GetInt(key)); break;
            case PrefType::Float: v.text = FloatText(PlayerPrefs::GetFloat(key)); break;
            case PrefType::String: v.text = PlayerPrefs::GetString(key); break;
            // This continues the for loop, so a key without a type is left out of the list.
            case PrefType::None: continue;
        }
        values.push_back(std::move(v));
    }
    return values;
}

void RestoreStore(const std::vector<StoredValue>& values) {
    // Opening comes first: it closes the store in use, so DeleteAll cannot remove keys from that
    // store's file.
    PlayerPrefs::Open(":memory:");
    PlayerPrefs::DeleteAll();
    WriteStoreValues(values);
}

void WriteStoreValues(const std::vector<StoredValue>& values) {
    for (const StoredValue& v : values) {
        switch (v.type) {
            case PrefType::Int: PlayerPrefs::SetInt(v.key, static_cast<int32_t>(std::strtol(v.text.c_str(), nullptr, 10))); break;
            case PrefType::Float: PlayerPrefs::SetFloat(v.key, std::strtof(v.text.c_str(), nullptr)); break;
            case PrefType::String: PlayerPrefs::SetString(v.key, v.text); break;
            case PrefType::None: break;
        }
    }
}

std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (c > 0x20 && c < 0x7f && c != '\\' && c != '"') {
            out += static_cast<char>(c);
            continue;
        }
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        out += hex;
    }
    return out;
}

bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // An escape takes four characters, so \x20 at the very end just fits; it gives 2 * 16 + 0
        // = 32, a space.
        if (i + 3 >= text.size() || text[i + 1] != 'x') return false;
        const int hi = HexDigit(text[i + 2]), lo = HexDigit(text[i + 3]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 3;
    }
    return true;
}

}  // namespace sb::replay
