#include "shared/companysettings/layouts/DefaultTexts.h"

namespace Companysettings {

namespace {

constexpr std::string_view ParagraphBreak = "\r\n\r\n";

std::string Paragraphs(std::initializer_list<std::string_view> paragraphs)
{
    std::string text;
    for (const std::string_view paragraph : paragraphs) {
        if (!text.empty()) {
            text += ParagraphBreak;
        }
        text += paragraph;
    }
    return text;
}

} // namespace

std::string DefaultAdFooter()
{
    return "Wydruk wykonano w programie Orvanta.";
}

std::string DefaultReminderForeText()
{
    return Paragraphs({"Szanowni Państwo,",
                       "Przypominamy, że upłynął termin zapłaty należności z niżej wymienionych tytułów:"});
}

std::string DefaultReminderAfterText()
{
    return "Prosimy o niezwłoczne uregulowanie zaległości.";
}

std::string DefaultDemandForeText()
{
    return DefaultReminderForeText();
}

std::string DefaultDemandAfterText()
{
    return Paragraphs(
        {"Wzywamy do uregulowania zaległych kwot wraz z odsetkami w wyżej wymienionym nieprzekraczalnym terminie.",
         "W przypadku dalszego braku uregulowania należności zmuszeni będziemy podjąć konieczne kroki "
         "windykacyjne, w szczególności na drodze sądowej. Może to prowadzić do powiększenia zaległej kwoty o "
         "znaczące dodatkowe koszty windykacji, takie jak koszty sądowe, komornicze i zastępstwa procesowego.",
         "Państwa firma będzie też mogła zostać zgłoszona jako dłużnik do biura informacji gospodarczej, co może "
         "skutkować poważnymi komplikacjami w Państwa kontaktach z kontrahentami oraz instytucjami finansowymi."});
}

std::string DefaultInterestNoteForeText()
{
    return Paragraphs({"Szanowni Państwo,",
                       "W związku z nieterminową zapłatą zobowiązań wynikających z niżej wymienionych tytułów, "
                       "obciążamy Państwa odsetkami za zwłokę w następującej wysokości:"});
}

} // namespace Companysettings
