/*
 * Gives the panes a single object in front of eight settings managers: display mode, full vertical
 * binning, multi-track, photon counting, focus assistance, curve appearance, saving and stitching.
 * The methods here keep no settings themselves; they forward to the manager concerned, and many
 * setters then emit a signal so that listeners read the new state back. The real logic lies in
 * what spans several managers. Focus assistance, binning and multi-track exclude one another, so
 * switching one on here switches the other two off and announces it. Setting a mode directly on
 * its manager bypasses both that rule and the signals.
 */
#include "SpectrumUIManager.h"

#include "DisplayModeUIManager.h"
#include "FVBUIManager.h"
#include "MultiTrackUIManager.h"
#include "PhotonCountingUIManager.h"
#include "SpectrumFocusUIManager.h"
#include "SpectrumPropertyUIManager.h"
#include "SpectrumSaveUIManager.h"
#include "SpectrumStitchUIManager.h"

#include <CalculateSpectralCalibrationCoeff.h>

namespace {
// These helpers fetch the instance on every call instead of caching a pointer, so a manager that
// is created on first use, as the stitching one is, comes into being only when something needs it.
DisplayModeUIManager* Display()
{
    return DisplayModeUIManager::GetInstance();
}
FVBUIManager* Fvb()
{
    return FVBUIManager::GetInstance();
}
MultiTrackUIManager* Tracks()
{
    return MultiTrackUIManager::GetInstance();
}
PhotonCountingUIManager* Photon()
{
    return PhotonCountingUIManager::GetInstance();
}
SpectrumFocusUIManager* Focus()
{
    return SpectrumFocusUIManager::GetInstance();
}
SpectrumPropertyUIManager* Property()
{
    return SpectrumPropertyUIManager::GetInstance();
}
SpectrumSaveUIManager* Save()
{
    return SpectrumSaveUIManager::GetInstance();
}
SpectrumStitchUIManager* Stitching()
{
    return SpectrumStitchUIManager::GetInstance();
}
} // namespace

// The instance is created on the first call and never deleted, so pointers to it and its signal
// connections stay usable until the process ends.
SpectrumUIManager* SpectrumUIManager::GetInstance()
{
    static SpectrumUIManager* instance = new SpectrumUIManager();
    return instance;
}

// ---- display mode and conversion

QObject* SpectrumUIManager::GetDisplayModeManager()
{
    return Display();
}
int SpectrumUIManager::GetDisplayMode()
{
    return Display()->getDisplayMode();
}
bool SpectrumUIManager::IsDisplayModeGeneral()
{
    return Display()->isDisplayModeGeneral();
}
bool SpectrumUIManager::IsDisplayModePhysics()
{
    return Display()->isDisplayModePhysics();
}
bool SpectrumUIManager::IsDisplayMode2DPeak()
{
    return Display()->isDisplayMode2DPeak();
}
bool SpectrumUIManager::IsDisplayMode2D()
{
    return Display()->isDisplayMode2D();
}
bool SpectrumUIManager::IsDisplayMode3D()
{
    return Display()->isDisplayMode3D();
}

// The signal goes out even when this mode is already active, so a repeated call makes listeners
// refresh again. SetDisplayModePhysics differs: it returns early without a signal in that case.
void SpectrumUIManager::SetDisplayModeGeneral()
{
    Display()->SetDisplayModeGeneral();
    emit signalDisplayModeChange();
}

void SpectrumUIManager::SetDisplayModePhysics()
{
    // Choosing the mode that is already active does nothing, so listeners are not made to rebuild
    // their view.
    if (Display()->isDisplayModePhysics())
        return;
    Display()->SetDisplayModePhysics();
    emit signalDisplayModeChange();
}

void SpectrumUIManager::SetDisplayMode2DPeak()
{
    Display()->SetDisplayMode2DPeak();
    emit signalDisplayModeChange();
}

void SpectrumUIManager::SetDisplayMode2D()
{
    Display()->SetDisplayMode2D();
    emit signalDisplayModeChange();
}

void SpectrumUIManager::SetDisplayMode3D()
{
    Display()->SetDisplayMode3D();
    emit signalDisplayModeChange();
}

void SpectrumUIManager::SetXAxisMode(int mode)
{
    Display()->SetXAxisMode(mode);
    emit signalDisplayModePropertyChange();
    // Writing the selected index back to itself makes the display manager go through its selection
    // again under the new axis mode. It calls the manager directly, because
    // SetSelectedConversationIndex of this class would emit signalDisplayModePropertyChange a
    // second time and SignalUnitRulesChanged as well. Directly connected listeners have already
    // run by this point.
    Display()->setSelectedConversationIndex(Display()->getSelectedConversationIndex());
}

int SpectrumUIManager::GetXAxisMode()
{
    return Display()->GetXAxisMode();
}

void SpectrumUIManager::SetUnit(int unit)
{
    Display()->SetUnit(unit);
    emit signalDisplayModePropertyChange();
}

int SpectrumUIManager::GetUnit()
{
    return Display()->GetUnit();
}
QStringList SpectrumUIManager::GetUnitList()
{
    return Display()->GetUnitStringList();
}
QString SpectrumUIManager::GetTitleName()
{
    return Display()->GetTitleName();
}

void SpectrumUIManager::SetPeakNumber(int number)
{
    Display()->SetPeakNumber(number);
    emit signalDisplayModePropertyChange();
}

int SpectrumUIManager::GetPeakNumber()
{
    return Display()->GetPeakNumber();
}

// The three public direction setters end here, so they notify alike. The multi-track signal is
// sent too, although no track setting changed, so that whoever follows the tracks also hears of a
// new direction.
void SpectrumUIManager::SetDirectionAndNotify(int direction)
{
    Display()->SetDirection(direction);
    emit signalDisplayModePropertyChange();
    emit SignalMultiTrackOnFlagChanged();
}

// The value is passed on unchecked. Within this class 0 means horizontal and 1 vertical, as the
// two setters below show.
void SpectrumUIManager::SetDirection(int direction)
{
    SetDirectionAndNotify(direction);
}
void SpectrumUIManager::SetDirectionHorizontal()
{
    SetDirectionAndNotify(0);
}
void SpectrumUIManager::SetDirectionVertical()
{
    SetDirectionAndNotify(1);
}
int SpectrumUIManager::GetDirection()
{
    return Display()->GetDirection();
}
// Only 0 counts as horizontal; any other stored value gives false.
bool SpectrumUIManager::IsDirectionHorinzontal()
{
    return Display()->GetDirection() == 0;
}

void SpectrumUIManager::SetZoomAutoFlag(bool flag)
{
    Display()->SetZoomAutoFlag(flag);
    emit SignalZoomAutoFlagChange();
}

bool SpectrumUIManager::GetZoomAutoFlag()
{
    return Display()->GetZoomAutoFlag();
}

// Two signals are needed because the flag concerns two groups of listeners: those following the
// display properties and those following the unit rules. SetSelectedConversationIndex sends the
// same pair in the same order.
void SpectrumUIManager::SetImageExpansionAreaFlag(bool flag)
{
    Display()->SetImageExpansionAreaFlag(flag);
    emit signalDisplayModePropertyChange();
    emit SignalUnitRulesChanged();
}

void SpectrumUIManager::AddConversation(QString formula)
{
    Display()->AddConversation(formula);
}
void SpectrumUIManager::DeleteConversation(int index)
{
    Display()->DeleteConversation(index);
}
QStringList SpectrumUIManager::getConversationList()
{
    return Display()->getConversationList();
}

// The index is stored before either signal, so a listener that calls GetSelectedUnitRules while
// handling one of them gets the newly selected formula.
void SpectrumUIManager::SetSelectedConversationIndex(int index)
{
    Display()->setSelectedConversationIndex(index);
    emit signalDisplayModePropertyChange();
    emit SignalUnitRulesChanged();
}

int SpectrumUIManager::GetSelectedConversationIndex()
{
    return Display()->getSelectedConversationIndex();
}
QString SpectrumUIManager::GetSelectedUnitRules()
{
    return Display()->GetSelectedConversation();
}
bool SpectrumUIManager::IsValidConversation(QString* text)
{
    return Display()->IsValidConversation(text);
}
double SpectrumUIManager::CalculateConversation(QString* text)
{
    return Display()->CalculateConversation(text);
}
bool SpectrumUIManager::Calculate(int pixel, double& value)
{
    return Display()->Calculate(pixel, value);
}
bool SpectrumUIManager::Calculate(QVector<double>& values)
{
    return Display()->Calculate(values);
}
void SpectrumUIManager::CalculateImageArea()
{
    Display()->CalculateImageArea();
}

// Changes no setting; it lets code outside this class make listeners reread the display
// properties, for example after it has changed the display manager directly.
void SpectrumUIManager::UpdateDisplayModeProperty()
{
    emit signalDisplayModePropertyChange();
}

// Splits the selected formula into terms and evaluates term i into coefficients[i]. The vector is
// never resized, so the caller must size and prefill it: entries without a term, or whose term
// cannot be evaluated, keep their old value. With four entries and three terms, entries 0 to 2 can
// be written and entry 3 stays as it was. The result is true in all cases, even for an empty
// vector, and so does not tell whether anything was written.
bool SpectrumUIManager::GetConversationCoeff(std::vector<double>& coefficients)
{
    const std::string formula = GetSelectedUnitRules().toStdString();
    const std::vector<std::string> terms = CalculateSpectralCalibrationCoeff::SplitPolynomial(formula);
    for (size_t i = 0; i < terms.size(); ++i) {
        double value = 0.0;
        // Powers beyond the caller's vector are left out rather than thrown
        // across the library boundary.
        if (i < coefficients.size() && Display()->Calculate(terms[i], value))
            coefficients[i] = value;
    }
    return true;
}

// ---- full vertical binning

bool SpectrumUIManager::GetFVBOnFlag()
{
    return Fvb()->getOnFlag();
}
bool SpectrumUIManager::GetManualFlag()
{
    return Fvb()->getManualFlag();
}
bool SpectrumUIManager::GetSpeedingUpFlag()
{
    return Fvb()->getSpeedingFlag();
}
int SpectrumUIManager::GetTop()
{
    return Fvb()->getTop();
}
int SpectrumUIManager::GetBottom()
{
    return Fvb()->getBottom();
}
bool SpectrumUIManager::IsFVBModeAll()
{
    return Fvb()->isFVBModeAll();
}
bool SpectrumUIManager::IsFVBModeAuto()
{
    return Fvb()->isFVBModeAuto();
}

// Takes an int, so a check box state can be passed straight in: 0 is off, and 1 or 2 is on.
// Switching off only reports the change and returns; it does not bring back a mode that was
// switched off earlier.
void SpectrumUIManager::SetFVBOnFlag(int value)
{
    const bool on = value != 0;
    Fvb()->setOnFlag(on);
    emit SignalFVBOnFlagChanged(on);
    if (!on) {
        // Closing has its own signal besides the flag change, so listeners that only tidy up after
        // binning need not examine a flag.
        emit SignalFVBClose();
        return;
    }
    // Passing false takes the branch of SetFocusAssitanceFlag that leaves binning alone, so the
    // flag set above survives and the two methods do not call each other in a loop.
    // SignalAssitanceFocusClose is emitted even if focus assistance was already off.
    SetFocusAssitanceFlag(false);
    Tracks()->SetMultiTrackOnFlag(false);
    emit SignalMultiTrackOnFlagChanged();
}

void SpectrumUIManager::SetFVBModeAll()
{
    Fvb()->SetFVBModeAll();
    emit SignalFVBModeAll();
}

void SpectrumUIManager::SetFVBModeAuto()
{
    Fvb()->SetFVBModeAuto();
}

// A row below the current bottom edge is ignored without a signal; a row equal to it is accepted
// and gives a band of one row. Moving the band down past its old place therefore needs SetBottom
// first: from 100..200 to 300..400, SetTop(300) would be dropped, while SetBottom(400) followed by
// SetTop(300) works. Neither setter compares the row with the frame height.
void SpectrumUIManager::SetTop(int row)
{
    const int bottom = Fvb()->getBottom();
    if (row > bottom)
        return;
    Fvb()->setTop(row);
    // The signal carries both edges as points with x = 0 and the row as y, top first, so a
    // listener can place both lines without asking back.
    emit SignalTopBottomChanged(QPointF(0, row), QPointF(0, bottom));
}

// Mirror of SetTop: a row above the top edge is ignored, so moving the band up past its old place
// needs SetTop first. From 300..400 to 100..200, call SetTop(100) and then SetBottom(200).
void SpectrumUIManager::SetBottom(int row)
{
    const int top = Fvb()->getTop();
    if (row < top)
        return;
    Fvb()->setBottom(row);
    emit SignalTopBottomChanged(QPointF(0, top), QPointF(0, row));
}

void SpectrumUIManager::SetManualFlag(bool flag)
{
    Fvb()->setManualFlag(flag);
    emit SignalFVBManualFlagChanged(flag);
}

void SpectrumUIManager::SetSpeedingUpFlag(bool flag)
{
    Fvb()->setSpeedingFlag(flag);
    emit SignalFVBSpeedingFlagChanged(flag);
    // The on flag has not changed here; it is sent again with its current value so that listeners
    // that set themselves up on that signal do so once more with the new speeding flag.
    emit SignalFVBOnFlagChanged(Fvb()->getOnFlag());
}

// ---- multi-track

bool SpectrumUIManager::GetMultiTrackOnFlag()
{
    return Tracks()->GetMultiTrackOnFlag();
}
bool SpectrumUIManager::IsMultiTrackModeCustom()
{
    return Tracks()->IsMultiTrackModeCustom();
}
bool SpectrumUIManager::IsMultiTrackModeStandard()
{
    return Tracks()->IsMultiTrackModeStandard();
}
int SpectrumUIManager::GetStandardTrackStart()
{
    return Tracks()->GetStandardTrackStart();
}
int SpectrumUIManager::GetStandardTrackHeight()
{
    return Tracks()->GetStandardTrackHeight();
}
int SpectrumUIManager::GetStandardTrackCycle()
{
    return Tracks()->GetStandardTrackCycle();
}
int SpectrumUIManager::GetStandardTrackNumber()
{
    return Tracks()->GetStandardTrackNumber();
}
int SpectrumUIManager::GetCustomTrackStart()
{
    return Tracks()->GetCustomTrackStart();
}
int SpectrumUIManager::GetCustomTrackEnd()
{
    return Tracks()->GetCustomTrackEnd();
}
int SpectrumUIManager::GetCustomTrackHeight()
{
    return Tracks()->GetCustomTrackHeight();
}

// Switching on also ends focus assistance and binning. The multi-track signal goes out before the
// other two are off, so a directly connected listener can still see one of them on; their own
// signals follow right after. Switching off touches nothing else.
void SpectrumUIManager::SetMultiTrackOnFlag(bool on)
{
    Tracks()->SetMultiTrackOnFlag(on);
    emit SignalMultiTrackOnFlagChanged();
    if (on) {
        SetFocusAssitanceFlag(false);
        // With 0 this method returns before its part that switches multi-track off, so the flag
        // set above stays on. Going through it, instead of the binning manager, also sends both
        // binning signals.
        SetFVBOnFlag(0);
    }
}

// SignalMultiTrackOnFlagChanged serves as the general notice for tracks: the mode, the standard
// track values and changes to the custom list are announced with it too. It carries no value, so
// listeners have to read the state back and must not take it to mean that the flag was toggled.
void SpectrumUIManager::SetMultiTrackModeCustom()
{
    Tracks()->SetMultiTrackModeCustom();
    emit SignalMultiTrackOnFlagChanged();
}

void SpectrumUIManager::SetMultiTrackModeStandard()
{
    Tracks()->SetMultiTrackModeStandard();
    emit SignalMultiTrackOnFlagChanged();
}

void SpectrumUIManager::SetStandardTrackStart(int value)
{
    Tracks()->SetStandardTrackStart(value);
    emit SignalMultiTrackOnFlagChanged();
}

void SpectrumUIManager::SetStandardTrackHeight(int value)
{
    Tracks()->SetStandardTrackHeight(value);
    emit SignalMultiTrackOnFlagChanged();
}

void SpectrumUIManager::SetStandardTrackCycle(int value)
{
    Tracks()->SetStandardTrackCycle(value);
    emit SignalMultiTrackOnFlagChanged();
}

void SpectrumUIManager::SetStandardTrackNumber(int value)
{
    Tracks()->SetStandardTrackNumber(value);
    emit SignalMultiTrackOnFlagChanged();
}

// The three setters for the custom start, end and height send no signal; listeners are told once
// AddCustomTrack, ClearCustomTrack or DeleteCustomTrack runs.
void SpectrumUIManager::SetCustomTrackStart(int value)
{
    Tracks()->SetCustomTrackStart(value);
}
void SpectrumUIManager::SetCustomTrackEnd(int value)
{
    Tracks()->SetCustomTrackEnd(value);
}
void SpectrumUIManager::SetCustomTrackHeight(int value)
{
    Tracks()->SetCustomTrackHeight(value);
}

void SpectrumUIManager::AddCustomTrack()
{
    Tracks()->AddCustomTrack();
    emit SignalMultiTrackOnFlagChanged();
}

void SpectrumUIManager::ClearCustomTrack()
{
    Tracks()->ClearCustomTrack();
    emit SignalMultiTrackOnFlagChanged();
}

void SpectrumUIManager::DeleteCustomTrack(int index)
{
    Tracks()->DeleteCustomTrack(index);
    emit SignalMultiTrackOnFlagChanged();
}

QStringList SpectrumUIManager::GetCustomTrackStringList()
{
    return Tracks()->GetCustomTrackList();
}
QList<QRectF> SpectrumUIManager::GetCustomMultiTrackList()
{
    return Tracks()->GetCustomMultiTrackList();
}

// Returns the rectangles of the active mode, custom or standard. The on flag is not consulted, so
// a caller that wants tracks only while multi-track is on must test GetMultiTrackOnFlag itself.
// GetCustomMultiTrackList, by contrast, returns the custom ones in either mode.
QList<QRectF> SpectrumUIManager::GetMultiTrackList()
{
    MultiTrackUIManager* t = Tracks();
    return t->IsMultiTrackModeCustom() ? t->GetCustomMultiTrackList() : t->GetMultiTrackList();
}

void SpectrumUIManager::SetFrameSize(int width, int height)
{
    Tracks()->SetFrameSize(width, height);
}

// ---- photon counting

bool SpectrumUIManager::GetPhotonCountingOnFlag()
{
    return Photon()->GetPhotonCountingOnFlag();
}
// The photon counting setters only forward and emit nothing from here. Photon counting also stands
// outside the exclusion between focus assistance, binning and multi-track, so switching it on
// leaves those three as they are.
void SpectrumUIManager::SetPhotonCountingOnFlag(bool on)
{
    Photon()->SetPhotonCountingOnFlag(on);
}
int SpectrumUIManager::GetTargetFrameCount()
{
    return Photon()->GetTargetFrameCount();
}
void SpectrumUIManager::SetTargetFrameCount(int count)
{
    Photon()->SetTargetFrameCount(count);
}
double SpectrumUIManager::GetPhotonEnergy()
{
    return Photon()->GetPhotonEnergy();
}
void SpectrumUIManager::SetPhotonEnergy(double energy)
{
    Photon()->SetPhotonEnergy(energy);
}
double SpectrumUIManager::GetRecognitionRange()
{
    return Photon()->GetRecognitionRange();
}
void SpectrumUIManager::SetRecognitionRange(double range)
{
    Photon()->SetRecognitionRange(range);
}
bool SpectrumUIManager::GetOverlapFlag()
{
    return Photon()->GetOverlapFlag();
}
void SpectrumUIManager::SetOverlapFlag(bool on)
{
    Photon()->SetOverlapFlag(on);
}
void SpectrumUIManager::StartSuperposition()
{
    Photon()->StartOverlap();
}
// The frame is passed by non-const reference, so the photon counting manager can change the
// caller's frame in place.
void SpectrumUIManager::Superposition(_tagHVCAM_FRAME& frame)
{
    Photon()->Overlap(frame);
}

// ---- focus assistance

bool SpectrumUIManager::GetFocusAssitanceFlag()
{
    return Focus()->GetFocusAssitanceFlag();
}
bool SpectrumUIManager::GetAssitanceLinesFlag()
{
    return Focus()->GetAssitanceLinesFlag();
}
bool SpectrumUIManager::GetSpeSelectionFlag()
{
    return Focus()->GetSpeSelectionFlag();
}
int SpectrumUIManager::GetSpectrumSelectionMode()
{
    return Focus()->GetSpectrumSelectionMode();
}
int SpectrumUIManager::GetMeasurementPosition()
{
    return Focus()->GetMeasurementPosition();
}
int SpectrumUIManager::GetThresholdValue()
{
    return Focus()->GetThresholdValue();
}

// Switching on clears binning and multi-track directly in their managers and sends the signals
// their own off paths would send, so listeners cannot tell the difference. Both branches emit even
// if the state was already the requested one, so handlers must cope with repeats.
void SpectrumUIManager::SetFocusAssitanceFlag(bool on)
{
    Focus()->SetFocusAssitanceFlag(on);
    if (on) {
        Fvb()->setOnFlag(false);
        emit SignalFVBOnFlagChanged(false);
        emit SignalFVBClose();
        Tracks()->SetMultiTrackOnFlag(false);
        emit SignalMultiTrackOnFlagChanged();
    } else {
        // The close signal comes before the selection flag is cleared, so a directly connected
        // handler can still read the old selection state. After that the flag is dropped, so a
        // spectrum selection does not outlive focus assistance.
        emit SignalAssitanceFocusClose();
        Focus()->SetSpeSelectionFlag(false);
    }
}

void SpectrumUIManager::SetAssitanceLinesFlag(bool on)
{
    Focus()->SetAssitanceLinesFlag(on);
    emit SignalFocusCrossLineFlagChanged(on);
}

void SpectrumUIManager::SetSpeSelectionFlag(bool on)
{
    Focus()->SetSpeSelectionFlag(on);
}
void SpectrumUIManager::SetSpectrumSelectionMode(int mode)
{
    Focus()->SetSpectrumSelectionMode(mode);
}
// The selection mode is a plain number in the manager: 0 selects all and 1 manual.
// SetSpectrumSelectionMode passes any other value on unchecked.
void SpectrumUIManager::SetSpectrumSelectionModeAll()
{
    Focus()->SetSpectrumSelectionMode(0);
}
void SpectrumUIManager::SetSpectrumSelectionModeManual()
{
    Focus()->SetSpectrumSelectionMode(1);
}
void SpectrumUIManager::SetMeasurementPosition(int position)
{
    Focus()->SetMeasurementPosition(position);
}
void SpectrumUIManager::SetThresholdValue(int value)
{
    Focus()->SetThresholdValue(value);
}

// ---- curve appearance

void SpectrumUIManager::SetLineColor(const QColor& color)
{
    Property()->SetLineColor(color);
    emit SignalSpectralPropertyChanged();
}

void SpectrumUIManager::SetLineStyle(int style)
{
    Property()->SetLineStyle(style);
    emit SignalSpectralPropertyChanged();
}

void SpectrumUIManager::SetLineWidth(double width)
{
    Property()->SetLineWidth(width);
    emit SignalSpectralPropertyChanged();
}

void SpectrumUIManager::SetPeakColor(const QColor& color)
{
    Property()->SetPeakColor(color);
    emit SignalSpectralPropertyChanged();
}

void SpectrumUIManager::SetPeakSize(double size)
{
    Property()->SetPeakSize(size);
    emit SignalSpectralPropertyChanged();
}

void SpectrumUIManager::SetBackgroundColor(const QColor& color)
{
    Property()->SetBackgroundColor(color);
    emit SignalSpectralPropertyChanged();
}

void SpectrumUIManager::SetBlankRatio(double ratio)
{
    Property()->SetBlankRatio(ratio);
    emit SignalSpectralPropertyChanged();
}

void SpectrumUIManager::SetSpectralFocusFont(QFont font)
{
    Property()->SetSpectralFocusFont(font);
}

// Resets the curve appearance alone; SetDefault further down resets all eight managers.
void SpectrumUIManager::SetPropertyDefault()
{
    Property()->SetDefault();
    emit SignalSpectralPropertyChanged();
}

QColor SpectrumUIManager::GetLineColor()
{
    return Property()->GetLineColor();
}
QPen SpectrumUIManager::GetLinePen()
{
    return Property()->GetLinePen();
}
int SpectrumUIManager::GetLineStyle()
{
    return Property()->GetLineStyle();
}
double SpectrumUIManager::GetLineWidth()
{
    return Property()->GetLineWidth();
}
QColor SpectrumUIManager::GetPeakColor()
{
    return Property()->GetPeakColor();
}
QPen SpectrumUIManager::GetPeakPen()
{
    return Property()->GetPeakPen();
}
double SpectrumUIManager::GetPeakSize()
{
    return Property()->GetPeakSize();
}
QColor SpectrumUIManager::GetBackgroundColor()
{
    return Property()->GetBackgroundColor();
}
double SpectrumUIManager::GetBlankRatio()
{
    return Property()->GetBlankRatio();
}
QFont SpectrumUIManager::GetSpectralFocusFont()
{
    return Property()->GetSpectralFocusFont();
}
QStringList SpectrumUIManager::GetLineStyleStringlist()
{
    return Property()->GetLineStyleStringList();
}

// ---- spectrum saving and subtraction

void SpectrumUIManager::SetBackgroundPath(const QString& path)
{
    Save()->SetBackgroundPath(path);
    emit SignalSpectralSaveUpdate();
}

void SpectrumUIManager::SetReferencePath(const QString& path)
{
    Save()->SetReferencePath(path);
    emit SignalSpectralSaveUpdate();
}

void SpectrumUIManager::SetSaveNumber(int number)
{
    Save()->SetSaveNumber(number);
    emit SignalSpectralSaveUpdate();
}

void SpectrumUIManager::SetSaveTIFFlag(bool on)
{
    Save()->SetSaveTIFFlag(on);
}
void SpectrumUIManager::SetSaveCSVFlag(bool on)
{
    Save()->SetSaveCSVFlag(on);
}
// Emits no signal, so the caller has to act on the returned code: 5 when subtraction is on, 2 when
// no background could be read. To change files while it is on, switch it off, set the new path and
// switch it on again. SetReferenceFlag follows the same order, with 4 for a missing reference.
int SpectrumUIManager::SetBackgroundFlag(bool on)
{
    return Save()->SetBackgroundFlag(on);
}
int SpectrumUIManager::SetReferenceFlag(bool on)
{
    return Save()->SetReferenceFlag(on);
}
// Reached from the frame pipeline and the acquisition loop, not just the GUI thread, so it should
// stay a bare forward: anything that touches widgets or unguarded state does not belong here. The
// values are changed in the caller's buffer.
void SpectrumUIManager::CalculateBackground(int* data, int length)
{
    Save()->CalculateBackground(data, length);
}
int SpectrumUIManager::GetSaveNumber()
{
    return Save()->GetSaveNumber();
}
bool SpectrumUIManager::GetSaveTIFFlag()
{
    return Save()->GetSaveTIFFlag();
}
bool SpectrumUIManager::GetSaveCSVFlag()
{
    return Save()->GetSaveCSVFlag();
}
bool SpectrumUIManager::GetBackgroundFlag()
{
    return Save()->GetBackgroundFlag();
}
bool SpectrumUIManager::GetReferenceFlag()
{
    return Save()->GetReferenceFlag();
}
QString SpectrumUIManager::GetBackgroundPath()
{
    return Save()->GetBackgroundPath();
}
QString SpectrumUIManager::GetReferencePath()
{
    return Save()->GetReferencePath();
}

// ---- spectral stitching

void SpectrumUIManager::SetOverlapWidth(int width)
{
    Stitching()->SetOverlapWidth(width);
}
void SpectrumUIManager::SetOverlapDataRatio(int ratio)
{
    Stitching()->SetOverlapDataRatio(ratio);
}
// Only names the candidate. The path, width and ratio must all be set before
// AddSpectrumStitchParam, which copies the three into a list entry.
void SpectrumUIManager::SetStitchFilePath(const QString& path)
{
    Stitching()->SetStitchFilePath(path);
}
int SpectrumUIManager::GetOverlapWidth()
{
    return Stitching()->GetOverlapWidth();
}
int SpectrumUIManager::GetOverlapDataRatio()
{
    return Stitching()->GetOverlapDataRatio();
}
QString SpectrumUIManager::GetStitchFilePath()
{
    return Stitching()->GetStitchFilePath();
}
QVector<QStringList> SpectrumUIManager::GetStitchParamVector()
{
    return Stitching()->GetStitchParamVector();
}
// Reads, joins and writes the files before it returns, so the calling thread waits for all of it.
// Success is also announced by SlotStitchFinished of the stitching manager.
bool SpectrumUIManager::StartSpectrumStitch(QString outputPath)
{
    return Stitching()->StartSpectrumStitch(outputPath);
}
void SpectrumUIManager::AddSpectrumStitchParam()
{
    Stitching()->Add();
}
// Removes a stitching entry by its zero-based row; an index outside the list is ignored. Later
// entries move up, so row numbers held by a pane are stale afterwards, and the entry before the
// gap now overlaps a different neighbour.
void SpectrumUIManager::Delete(int index)
{
    Stitching()->Delete(index);
}

// ---- whole file

void SpectrumUIManager::SetDefault()
{
    // The three flags are read before the resets below, which may clear them; afterwards it would
    // no longer be known which modes have to be reported as closed.
    const bool focusWasOn = Focus()->GetFocusAssitanceFlag();
    const bool fvbWasOn = Fvb()->getOnFlag();
    const bool tracksWereOn = Tracks()->GetMultiTrackOnFlag();
    Focus()->SetDefault();
    Fvb()->SetDefault();
    Tracks()->SetDefault();
    Save()->SetDefault();
    Stitching()->SetDefault();
    Property()->SetDefault();
    Photon()->SetDefault();
    Display()->SetDefault();
    // Signals start only after all eight managers are reset, so a handler that reads several of
    // them does not meet a mix of old and default values. The three mode signals are sent only for
    // modes that were on.
    if (tracksWereOn)
        emit SignalMultiTrackOnFlagChanged();
    if (fvbWasOn)
        emit SignalFVBClose();
    if (focusWasOn)
        emit SignalAssitanceFocusClose();
    emit signalDisplayModeChange();
    emit SignalSpectralPropertyChanged();
    // The first formula is selected last, after listeners have been told of the display change,
    // and directly in the manager, so no further signal is emitted from here.
    Display()->setSelectedConversationIndex(0);
}

// Switches off the three exclusive modes and clears the spectrum selection, without resetting the
// managers' other settings as SetDefault does. The signals are sent whether or not a mode was on,
// which also brings a pane that is out of step back to the off state.
void SpectrumUIManager::ResetSpectrumModeState()
{
    Fvb()->setOnFlag(false);
    emit SignalFVBOnFlagChanged(false);
    emit SignalFVBClose();
    Tracks()->SetMultiTrackOnFlag(false);
    emit SignalMultiTrackOnFlagChanged();
    Focus()->SetFocusAssitanceFlag(false);
    emit SignalAssitanceFocusClose();
    Focus()->SetSpeSelectionFlag(false);
}

// Hands the same file to all eight managers and emits nothing from here, so panes that are already
// open need a separate notice, such as UpdateDisplayModeProperty for the display part. No result
// is returned; the stitching manager, for one, keeps its current values when the file cannot be
// opened.
void SpectrumUIManager::LoadConfig(const QString& path)
{
    Focus()->LoadConfig(path);
    Fvb()->LoadConfig(path);
    Tracks()->LoadConfig(path);
    Display()->LoadConfig(path);
    Save()->LoadConfig(path);
    Stitching()->LoadConfig(path);
    Property()->LoadConfig(path);
    Photon()->LoadConfig(path);
}

// The managers write one after another into the same file, which works because they keep to their
// own groups, as the stitching manager does. A new manager needs a group name of its own and a
// line both here and in LoadConfig.
void SpectrumUIManager::SaveConfig(const QString& path)
{
    Focus()->SaveConfig(path);
    Fvb()->SaveConfig(path);
    Tracks()->SaveConfig(path);
    Display()->SaveConfig(path);
    Save()->SaveConfig(path);
    Stitching()->SaveConfig(path);
    Property()->SaveConfig(path);
    Photon()->SaveConfig(path);
}

// Redirects the focus, display, binning and track managers only; the save manager's own
// SetConfigPath is an empty function. Nothing is read at this point, so the values in memory stay
// as they are until LoadConfig is called.
void SpectrumUIManager::SetConfigPath(QString path)
{
    Focus()->SetConfigPath(path);
    Display()->SetConfigPath(path);
    Fvb()->SetConfigPath(path);
    Tracks()->SetConfigPath(path);
}

// The arguments are ranges, both x limits first and then both y limits, not two corner points;
// swapping the middle two would still compile.
void SpectrumUIManager::SlotNewArea(double xmin, double xmax, double ymin, double ymax)
{
    Display()->SetNewArea(xmin, xmax, ymin, ymax);
}

// Uses the overload of CalculateImageArea that takes the limits, while the method of that name in
// this class calls the one without arguments.
void SpectrumUIManager::SlotImageNewArea(double xmin, double xmax, double ymin, double ymax)
{
    Display()->CalculateImageArea(xmin, xmax, ymin, ymax);
}
