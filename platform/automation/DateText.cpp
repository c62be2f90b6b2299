/*
 * Reads a date text in one left-to-right pass of a Scanner: ToDate trims the blanks, reads a day
 * when digits followed by a separator start the text, then a time, and joins the two. The scanning
 * functions share the Scanner's position and leave it just past what they took. A failed read may
 * leave it midway, so ToDate gives up on the whole text rather than trying another form.
 */
#include <tessaline/platform/automation/DateText.h>

#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/automation/DateParts.h>

namespace tesl {
namespace {

// No part of a date text has more than four digits.
constexpr std::size_t kMaxDigits = 4;

struct Number {
    int value = 0;
    std::size_t digits = 0;
};

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    // The '\0' at the end matches no digit, blank or separator, so the loops and Accept stop
    // there.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    bool Accept(char c) {
        if (Peek() != c) return false;
        ++pos_;
        return true;
    }

    std::size_t SkipBlanks() {
        std::size_t start = pos_;
        while (Peek() == ' ') ++pos_;
        return pos_ - start;
    }

    std::optional<Number> TakeNumber(std::size_t maxDigits) {
        Number number;
        while (Peek() >= '0' && Peek() <= '9') {
            // A longer run is refused, not cut: 12345 with a limit of 4 gives nothing.
            if (++number.digits > maxDigits) return std::nullopt;
            number.value = number.value * 10 + (text_[pos_++] - '0');
        }
        if (number.digits == 0) return std::nullopt;
        return number;
    }

    // Either "AM" or "PM" in any case; nothing when neither follows.
    std::optional<bool> TakeMeridiemIsPm() {
        if (text_.size() - pos_ < 2) return std::nullopt;
        // Clearing bit 0x20 turns a lower-case letter into its upper-case one.
        char first = static_cast<char>(text_[pos_] & ~0x20);
        char second = static_cast<char>(text_[pos_ + 1] & ~0x20);
        if ((first != 'A' && first != 'P') || second != 'M') return std::nullopt;
        pos_ += 2;
        return first == 'P';
    }

    // Whether a date (a number followed by a date separator) starts here.
    bool AtDate() const {
        std::size_t pos = pos_;
        while (pos < text_.size() && text_[pos] >= '0' && text_[pos] <= '9') ++pos;
        return pos > pos_ && pos < text_.size() && (text_[pos] == '/' || text_[pos] == '-');
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

int WidenYear(const Number& year) {
    // Goes by the digits written, not the value: 29 becomes 2029 and 30 becomes 1930, but 0029
    // stays 29 and ScanDay then refuses it.
    if (year.digits > 2) return year.value;
    return year.value < 30 ? 2000 + year.value : 1900 + year.value;
}

std::optional<Date> ScanDay(Scanner& scanner) {
    auto first = scanner.TakeNumber(kMaxDigits);
    if (!first) return std::nullopt;
    char separator = scanner.Peek();
    if (!scanner.Accept('/') && !scanner.Accept('-')) return std::nullopt;
    auto second = scanner.TakeNumber(2);
    if (!second || !scanner.Accept(separator)) return std::nullopt;

    int year = 0;
    int month = 0;
    int day = 0;
    // Four leading digits mean year, month, day; one or two mean month, day, year.
    if (first->digits == 4) {
        auto third = scanner.TakeNumber(2);
        if (!third) return std::nullopt;
        year = first->value;
        month = second->value;
        day = third->value;
    } else {
        if (first->digits > 2) return std::nullopt;
        auto third = scanner.TakeNumber(kMaxDigits);
        if (!third) return std::nullopt;
        year = WidenYear(*third);
        month = first->value;
        day = second->value;
    }
    // The month is tested before DaysInMonth, which raises for a bad one. DateSerial would carry
    // 2/30/2000 over to 1 March, so the day is tested here.
    if (year < 100 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    return DateSerial(year, month, day);
}

std::optional<Date> ScanTime(Scanner& scanner) {
    auto hour = scanner.TakeNumber(2);
    if (!hour || !scanner.Accept(':')) return std::nullopt;
    auto minute = scanner.TakeNumber(2);
    if (!minute) return std::nullopt;
    Number second;
    if (scanner.Accept(':')) {
        auto taken = scanner.TakeNumber(2);
        if (!taken) return std::nullopt;
        second = *taken;
    }
    scanner.SkipBlanks();
    int hours = hour->value;
    if (auto pm = scanner.TakeMeridiemIsPm()) {
        // With AM or PM the hour must be 1 to 12: 12 AM becomes 0, 12 PM stays 12 and 13:00 PM is
        // refused.
        if (hours < 1 || hours > 12) return std::nullopt;
        hours = hours % 12 + (*pm ? 12 : 0);
    }
    if (hours > 23 || minute->value > 59 || second.value > 59) return std::nullopt;
    return TimeSerial(hours, minute->value, second.value);
}

}  // namespace

std::optional<Date> ToDate(std::string_view text) {
    Scanner scanner(TrimBlanks(text));
    if (scanner.AtEnd()) return std::nullopt;

    Date day;
    if (scanner.AtDate()) {
        auto scanned = ScanDay(scanner);
        if (!scanned) return std::nullopt;
        if (scanner.AtEnd()) return scanned;
        if (scanner.SkipBlanks() == 0) return std::nullopt;
        day = *scanned;
    }
    // Without a day in the text, day is still serial 0, so 18:00 gives 0.75.
    auto time = ScanTime(scanner);
    if (!time || !scanner.AtEnd()) return std::nullopt;
    return CombineDateTime(day, *time);
}

bool IsDateText(std::string_view text) { return ToDate(text).has_value(); }

}  // namespace tesl
