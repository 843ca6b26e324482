#pragma once

#include <QStringView>

// The about box's own texts.
namespace about::texts {

inline constexpr QStringView kCaption = u"О программе";

inline constexpr QStringView kPhotoToolTip =
    u"Здесь нет ничего интересного. Это просто моя фотография. И не надо ковыряться мышкой у "
    u"меня в носу !!!";

// Why the program exists: one paragraph, the colour's name quoted as the page gave it.
inline constexpr QStringView kDescription =
    u"Необходимость в такой программе возникла когда мне пришлось подбирать цвет фона баннера "
    u"под цвет фона Web-страницы. Сложность заключалась в том, что цвет фона страницы был задан "
    u"просто словом "
    u"\"cadetblue\""
    u", а не числом. Немного помучившись с подбором цвета на глазок в Photoshop, я понял, что "
    u"точного совпадения фонов я не добьюсь. Следствием стала данная программа. Объяснять её "
    u"работу также интересно, как объяснять работу двухколёсного велосипеда. Смотрите на "
    u"всплывающие подсказки и сами соображайте.";

// Two sentences, one a paragraph, each finished by one of the links: the mail link, then the
// home-page link.
inline constexpr QStringView kMailSentence =
    u"Имеющие доступ к Интернету, могут сказать мне пару ласковых слов на";
inline constexpr QStringView kHomePageSentence = u"Другие программы Вы можете найти";

inline constexpr QStringView kMailLinkToolTip = u" Только без мата !!! ";

} // namespace about::texts
