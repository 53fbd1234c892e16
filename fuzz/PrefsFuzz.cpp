// Texts read back from the store, as another build of the app may have left them: the '|' arrays,
// the Base64 int arrays, the record slots and the stored date-times. Whatever reads back must store
// and read back the same.
#include <cmath>
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "shell/GlobalValue.h"
#include "shell/PlayerPrefsExtend.h"
#include "shell/StoreHelper.h"

using namespace platform;
using shell::PlayerPrefsExtend;
using shell::StoreHelper;

namespace {
// Aborts instead of using assert, so a broken rule still stops the run as a crash when NDEBUG is
// defined.
void Check(bool ok) {
    if (!ok) std::abort();
}
// Vector == would reject an array holding NaN, since NaN never equals itself. Here two NaNs at the
// same index match whatever their bits, and 0.0 matches -0.0.
bool SameFloats(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i])))) return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    uint8_t sep = in.U8();
    // Read as signed, so byte 0xFF becomes -1 and the default sizes run from -128 to 127, negative
    // ones included.
    int defaultSize = static_cast<int8_t>(in.U8());
    std::string text = in.Rest();
    Store::OpenInMemory();
    const std::string k = "k", back = "back";
    Store::SetString(k, text);

    auto ints = PlayerPrefsExtend::GetIntArray(k);
    // The key exists by now, so the default value and size must not show in the result, even when
    // the text is malformed and reads as empty.
    Check(PlayerPrefsExtend::GetIntArray(k, 7, defaultSize) == ints);
    if (!ints.empty()) {
        Check(PlayerPrefsExtend::SetIntArray(back, ints));
        Check(PlayerPrefsExtend::GetIntArray(back) == ints);
    }
    auto floats = PlayerPrefsExtend::GetFloatArray(k);
    // The result is dropped: this call only has to return for any default size.
    PlayerPrefsExtend::GetFloatArray(k, 1.5f, defaultSize);
    if (!floats.empty()) {
        Check(PlayerPrefsExtend::SetFloatArray(back, floats));
        Check(SameFloats(PlayerPrefsExtend::GetFloatArray(back), floats));
    }
    auto bools = PlayerPrefsExtend::GetBoolArray(k);
    PlayerPrefsExtend::GetBoolArray(k, true, defaultSize);
    if (!bools.empty()) {
        Check(PlayerPrefsExtend::SetBoolArray(back, bools));
        Check(PlayerPrefsExtend::GetBoolArray(back) == bools);
    }
    // The separator can be any byte, zero included. Writing back must use the same one, or the
    // array would split differently.
    auto strings = PlayerPrefsExtend::GetStringArray(k, static_cast<char>(sep));
    PlayerPrefsExtend::GetStringArray(k);
    PlayerPrefsExtend::GetStringArray(k, "d", defaultSize);
    if (!strings.empty()) {
        Check(PlayerPrefsExtend::SetStringArray(back, static_cast<char>(sep), strings));
        Check(PlayerPrefsExtend::GetStringArray(back, static_cast<char>(sep)) == strings);
    }
    PlayerPrefsExtend::GetVector3(k);

    auto decoded = StoreHelper::DecodeIntArray(text);
    auto stored = StoreHelper::GetIntArray(k);
    // Reading through the store must agree with decoding the text directly, with a failed decode
    // counting as an empty array.
    Check(stored == decoded.value_or(std::vector<int>{}));
    auto withDefaults = StoreHelper::GetIntArray(k, 3, defaultSize);
    // Text that fails to decode puts no condition on withDefaults. For text that decodes, both
    // sides of the round trip are optionals, so a failure to decode the re-encoded array also
    // fails the check.
    if (decoded) {
        Check(withDefaults == *decoded);
        Check(StoreHelper::DecodeIntArray(StoreHelper::EncodeIntArray(*decoded)) == decoded);
    }

    // The record slots under a foreign text: always at least ten slots, every slot readable.
    Store::SetString(shell::GlobalValue::kRecordKey, text);
    // The slots are reloaded after the key is written, so the checks below see this input's text.
    shell::GlobalValue::ReloadRecord();
    Check(shell::GlobalValue::TheRecordNumber.size() >= static_cast<size_t>(shell::GlobalValue::kRecordSlots));
    // Runs from one below the first slot to one past the guaranteed count, so out-of-range reads
    // are exercised too.
    for (int s = -1; s <= shell::GlobalValue::kRecordSlots; ++s) shell::GlobalValue::RecordSlot(s);
    shell::GlobalValue::SetRecordSlot(shell::GlobalValue::kRatedSlot, 1);
    Check(shell::GlobalValue::RecordSlot(shell::GlobalValue::kRatedSlot) == 1);

    std::time_t t = 0;
    // Only a time that parsed is formatted, and the resulting text is not compared with the input.
    if (shell::GlobalValue::ParseDateTime(text, t)) shell::GlobalValue::DateTimeText(t);
    Store::SetString("LastChoujiangTime", text);
    shell::GlobalValue::ReadLastChoujiangTime();
    return 0;
}
