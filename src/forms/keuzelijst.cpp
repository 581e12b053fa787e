// SPDX-License-Identifier: GPL-3.0-or-later
#include "keuzelijst.h"

#include "toolkit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyledItemDelegate>

namespace {

// Items of a drop-down list at a fixed height.
class VasteItemHoogte : public QStyledItemDelegate {
public:
    VasteItemHoogte(int hoogte, QObject* ouder) : QStyledItemDelegate(ouder), hoogte_(hoogte) {}
    QSize sizeHint(const QStyleOptionViewItem& optie, const QModelIndex& index) const override
    {
        // The width still follows the text; only the height is replaced.
        return {QStyledItemDelegate::sizeHint(optie, index).width(), hoogte_};
    }

private:
    int hoogte_;
};

} // namespace

// Adds to what the list already holds, so a second call would double the items.
void KeuzeLijstVullen(QComboBox* lijst, std::span<const LijstKeuze> keuzes)
{
    for (const LijstKeuze& keuze : keuzes)
        lijst->addItem(Vertaald(KernContext, keuze.tekst));
    const QVariant itemHoogte = lijst->property("itemHoogte");
    // The view does not own its delegate; the list, as parent, deletes it.
    if (itemHoogte.isValid())
        lijst->view()->setItemDelegate(new VasteItemHoogte(itemHoogte.toInt(), lijst));
}

void KeuzeLijstHertalen(QComboBox* lijst, std::span<const LijstKeuze> keuzes)
{
    // Stops at the shorter of the two, and changes texts in place, so the current index does not
    // move.
    for (int i = 0; i < lijst->count() && i < int(keuzes.size()); ++i)
        lijst->setItemText(i, Vertaald(KernContext, keuzes[size_t(i)].tekst));
}
