#include "launcher/MenuItems.h"

#include "platform/Runtime.h"

namespace launcher {

const std::array<MenuItem, kMenuItemCount>& menuItems()
{
    // Runs of blanks belong to the texts; item 12 shows only its first line.
    static const std::array<MenuItem, kMenuItemCount> items{{
        {QStringLiteral("1. Визначення кількості букв і звуків у словах"),
         2600, 5535, QStringLiteral("lukrena")},
        {QStringLiteral("2. Чергування [о], [а] в коренях дієслів"), 2925, 4695, QStringLiteral("lukrena10")},
        {QStringLiteral("3. Написання ненаголошених [е],[и] в коренях слів"),
         3255, 6495, QStringLiteral("lukrena1")},
        {QStringLiteral("4. Написання літер   и,  і   після шиплячих  та  [г], [к], [х] в коренях слів"),
         3585, 8775, QStringLiteral("lukrena2")},
        {QStringLiteral("5. Чергування приголосних [г],[к],[х] - [ж],[ч],[ш]"),
         3915, 6015, QStringLiteral("lukrena3")},
        {QStringLiteral("6. Літери а, о в коренях слів"), 4245, 3855, QStringLiteral("lukrena4")},
        {QStringLiteral("7. Вживання м'якого знака"), 4575, 3255, QStringLiteral("lukrena5")},
        {QStringLiteral("8. Буквосполуки йо та ьо"), 4905, 3135, QStringLiteral("lukrena6")},
        {QStringLiteral("9. Вживання апострофа"), 5235, 2895, QStringLiteral("apostrof")},
        {QStringLiteral("10. Написання -нн- та -н-"), 5565, 3015, QStringLiteral("lukrena7")},
        {QStringLiteral("11. Написання   и,  і   в словах іншомовного походження"),
         5895, 6975, QStringLiteral("lukrena8")},
        {QStringLiteral("12. Подвоєні літери в словах іншомовного походження походженняіншомовних словах"),
         6225, 6735, QStringLiteral("podvoenni")},
        {QStringLiteral("13. Синоніми"), 6960, 1695, QStringLiteral("sinonim")},
        {QStringLiteral("14. Антоніми"), 7290, 1695, QStringLiteral("antonim")},
        {QStringLiteral("15. Визначення фразеологізмів серед інших словосполучень слів"),
         7980, 8055, QStringLiteral("frazeolog")},
        {QStringLiteral("16. Установлення відповідності між фразеологізмами і їх значеннями"),
         8310, 8655, QStringLiteral("frazeologizm")},
        {QStringLiteral("17. Спільнокореневі слова. Форми слова"),
         9070, 4935, QStringLiteral("spilnokorenevi")},
        {QStringLiteral("18. Будова слова"), 9405, 2175, QStringLiteral("lukrena9")},
        {QStringLiteral("19. Написання префіксів з-, с-"), 9735, 4095, QStringLiteral("prefix")},
        {QStringLiteral("20. Написання префіксів пре-, при- "), 10065, 4215, QStringLiteral("lukrena14")},
    }};
    return items;
}

const MenuItem& menuItem(int index)
{
    return menuItems().at(static_cast<std::size_t>(index - 1));
}

QString programPath(const MenuItem& item)
{
    return item.drill + QStringLiteral("/") + platform::programFileName(item.drill);
}

}  // namespace launcher
