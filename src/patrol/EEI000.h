#pragma once
#include "EZI010.h"
#include <QHash>

class CodeCombo;
class DragMarker;
class MaskEdit;
class NumEdit;
class QLineEdit;
class QTabWidget;
class VectorPicture;

// The patrol accident record as the entry screen and the two read-only screens
// show it: the grid of records, the pages of bound inputs (basics and place, the
// injured person, the rest), the slope map and the body pictures with their
// three markers. Code cells hold codes: every code list starts with a blank
// entry so that a field nobody chose stays empty.
class TfrmEEI000 : public TfrmEZI010
{
    Q_OBJECT
public:
    enum class Kind {
        Entry,  // one accident date, added, changed and deleted
        ByName, // found by the injured person's name, nothing saved
        Viewer, // every page shown, found by name, nothing saved
    };
    TfrmEEI000(Kind kind, QWidget *parent = nullptr);

    // Marker columns, from TROB_POINT_X to REGION_B_Y.
    static constexpr int kFirstMarkerColumn = 78;
    static constexpr int kSkiNameColumn = 37;
    static const QString kSkiDefault;

    QTabWidget *pgcPages() const { return m_pages; }

    bool bbtSearchClick() override;
    bool bbtSaveClick() override;
    bool bbtAddClick() override;
    bool bbtCancelClick() override;
    bool SaveData() override;
    void ShowRow() override;
    void StoreControl(QWidget *control) override;
    bool CheckRow() override;
    bool hasUnsavedChanges() const override;
    bool isBlankRow(int row) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool writes() const { return m_kind == Kind::Entry; }
    void buildColumns();
    void buildControls();
    void buildPages();
    QWidget *buildPicturePage(int which);
    void fillCodeLists();
    void peakChanged();
    void fillCourses(const QString &area);
    void timeChanged();
    void markerDragged(int which);
    void placeMarkers();
    void zipTyped(MaskEdit *zip, QLineEdit *address);
    void setNewRowDefaults();
    bool need(QWidget *control, const QString &caption);
    void showPageOf(QWidget *control);
    static bool isClock(const QString &hhmm);

    Kind m_kind;
    QTabWidget *m_pages = nullptr;
    QLineEdit *m_edtName = nullptr; // search panel of the look-ups by name
    QHash<QString, QWidget *> m_controls;
    QHash<QString, QString> m_captions;
    QHash<QWidget *, bool> m_zipTyped;
    VectorPicture *m_imgPeak1 = nullptr;
    VectorPicture *m_imgPeak2 = nullptr;
    DragMarker *m_markers[3] = {};

    template <class T>
    T *control(const char *name) const
    {
        return qobject_cast<T *>(m_controls.value(QLatin1String(name)));
    }
};
