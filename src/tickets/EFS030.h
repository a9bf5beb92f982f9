#pragma once
#include "EFS000.h"

// Sales of a business place by discount rate and ticket kind (EFS030); print
// and preview open the finished report in a viewer window.
class TfrmEFS030 : public TfrmEFS000
{
    Q_OBJECT
public:
    explicit TfrmEFS030(QWidget *parent = nullptr);
    bool bbtSearchClick() override;
    bool bbtPrintClick() override;
    bool bbtPreviewClick() override;

    static QString statement();
    // The values the viewer window gets: FROM, TO, business place.
    QStringList reportValues() const;
};
