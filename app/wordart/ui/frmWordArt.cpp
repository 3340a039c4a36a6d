/*
 * Runs the Word Art window. It builds the controls, connects each one to a handler, and keeps the
 * state the art-making steps read: joint_ for the join mode, cycle_ for the cycle effect string
 * and display_ for the display text with its CR LF ends. The constructor needs the controls to
 * exist before the art view wraps the display box and before connectControls runs. Form_Load runs
 * last, so its setText calls also go through the connected handlers. Every change to the font
 * name, size or style is passed to WZTempPicBox through applySurfaceFont.
 */
#include "wordart/ui/frmWordArt.h"

#include "wordart/ui/WordArtTexts.h"

#include "common/ui/ArtTextView.h"
#include "common/ui/GrowLayout.h"
#include "common/ui/WindowAction.h"

#include <gmr/CharFun.h>
#include <gmr/Create.h>
#include <platform/Fonts.h>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

namespace wordart {

namespace {

constexpr int kDefaultSizeValue = 21; // half points: 10.5
constexpr double kDisplayPoints = 9;

// Colours both the Window and Button roles, so frames and buttons share the panel colour.
void paint(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    control->setPalette(palette);
    // Check boxes and option buttons are drawn over the frame they sit on.
    control->setAutoFillBackground(!qobject_cast<QAbstractButton *>(control));
}

bool isFullWidth(const QString &text) { return gmr::shared<gmr::CharFun>().QJChar(text); }

} // namespace

frmWordArt::frmWordArt(common::ModuleContext &context, QWidget *parent) : QWidget(parent), ctx_(context)
{
    setObjectName(QStringLiteral("frmWordArt"));
    setWindowTitle(texts::moduleCaption());
    setFont(platform::Fonts::make(QStringLiteral("MS Sans Serif"), 8.25));
    // Gives the layout the window's base size of kWidth × kHeight, against which the controls'
    // Follow rules apply.
    new common::GrowLayout(this, QSize(kWidth, kHeight));
    resize(kWidth, kHeight);
    BuildWordArtControls(*this, c_);
    // Wraps the display box, which exists only after BuildWordArtControls.
    artView_ = std::make_unique<common::TextEditArtView>(c_.textWZShowBox);
    connectControls();
    Form_Load();
}

frmWordArt::~frmWordArt() = default;

void frmWordArt::Form_Load()
{
    paintPanels();
    c_.textWZInput->setText(texts::defaultInput());
    c_.textWZbjFront->setText(texts::defaultForeground());
    c_.textWZbjBack->setText(texts::defaultBackground());
    c_.chkWZBeginAddMode->setChecked(false);
    c_.optWZAddMode[0]->setChecked(true);
    // Called directly because setChecked never emits clicked, the only signal this handler is
    // connected to.
    jointMode_Click();
    c_.chkWZFontB->setChecked(false);
    c_.chkWZFontI->setChecked(false);
    c_.textWZFontName->setText(ctx_.settings.gDisplayFont.trimmed());
    c_.WZFontSizeScroll->setValue(kDefaultSizeValue);
    // Called directly because setValue emits valueChanged only when the value changes, so nothing
    // would fire if the bar already held 21.
    fontSize_Change(kDefaultSizeValue);
    c_.comWZEffect->setCurrentIndex(static_cast<int>(WordArtEffect::Striking));
    // Called directly because the combo is already at index 0 after addItems, so
    // setCurrentIndex(0) emits nothing.
    comWZEffect_Click();
    setDisplayFont(ctx_.settings.gDisplayFont);
    // Starts with an empty display_ and an empty box.
    showDisplay(QString());
}

void frmWordArt::paintPanels()
{
    const QColor back = ctx_.settings.gBackColor.toQColor();
    paint(this, back);
    for (QWidget *w : std::initializer_list<QWidget *>{c_.frameWord, c_.frameFont, c_.frameEffects, c_.frameChars,
                                                       c_.frameJoint, c_.optWZAddMode[0], c_.optWZAddMode[1],
                                                       c_.chkWZBeginAddMode, c_.chkWZFontB, c_.chkWZFontI})
        paint(w, back);
}

void frmWordArt::connectControls()
{
    // Make is enabled only while the words box holds text.
    connect(c_.textWZInput, &QLineEdit::textChanged, this,
            [this](const QString &text) { c_.btnWZ[0]->setEnabled(!text.isEmpty()); });
    // Enter in the words makes the art, as Make would (nothing while Make
    // is disabled).
    connect(c_.textWZInput, &QLineEdit::returnPressed, c_.btnWZ[0], &QPushButton::click);
    connect(c_.textWZLoop, &QLineEdit::textChanged, this, [this] { textWZLoop_Change(); });
    connect(c_.textWZbjFront, &QLineEdit::textChanged, this, [this] { keepOneHalfWidth(c_.textWZbjFront); });
    connect(c_.textWZbjBack, &QLineEdit::textChanged, this, [this] { keepOneHalfWidth(c_.textWZbjBack); });
    connect(c_.textWZFontName, &QLineEdit::textChanged, this, [this](const QString &text) {
        // The tooltip shows the whole trimmed name, which the box may be too narrow to show.
        c_.textWZFontName->setToolTip(text.trimmed());
        applySurfaceFont();
    });
    connect(c_.WZFontSizeScroll, &QScrollBar::valueChanged, this, [this](int value) { fontSize_Change(value); });
    connect(c_.chkWZFontB, &QToolButton::toggled, this, [this] { applySurfaceFont(); });
    connect(c_.chkWZFontI, &QToolButton::toggled, this, [this] { applySurfaceFont(); });
    connect(c_.comWZEffect, &QComboBox::currentIndexChanged, this, [this] { comWZEffect_Click(); });
    connect(c_.chkWZBeginAddMode, &QCheckBox::clicked, this, [this] { jointMode_Click(); });
    for (QRadioButton *option : c_.optWZAddMode)
        connect(option, &QRadioButton::clicked, this, [this] { jointMode_Click(); });
    connect(c_.btnWZ[0], &QPushButton::clicked, this, [this] { Make(); });
    connect(c_.btnWZ[1], &QPushButton::clicked, this, [this] { Save(); });
    connect(c_.btnWZ[2], &QPushButton::clicked, this, [this] { Clear(); });
    connect(c_.btnWZ[3], &QPushButton::clicked, this, [this] { Spacefold(); });
    connect(c_.btnWZ[4], &QPushButton::clicked, this, [this] { ChooseFont(); });
    // Lets eventFilter see double clicks on the read-only name box.
    c_.textWZFontName->installEventFilter(this);
}

bool frmWordArt::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == c_.textWZFontName && event->type() == QEvent::MouseButtonDblClick) {
        ChooseFont();
        // Returning true consumes the double click, so the box never gets it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmWordArt::setDisplayFont(const QString &name)
{
    c_.textWZShowBox->setFont(platform::Fonts::make(name, kDisplayPoints));
}

int frmWordArt::WZFindActEffect() const { return c_.comWZEffect->currentIndex(); }

void frmWordArt::comWZEffect_Click()
{
    // Disables both cycle controls and clears cycle_ first, so any effect other than Cycle carries
    // no cycle string.
    c_.textWZLoop->setEnabled(false);
    c_.lblWZLoop->setEnabled(false);
    cycle_.clear();
    const auto effect = static_cast<WordArtEffect>(WZFindActEffect());
    if (effect == WordArtEffect::Cycle) {
        c_.textWZLoop->setEnabled(true);
        c_.lblWZLoop->setEnabled(true);
        cycle_ = c_.textWZLoop->text();
    }
    // Foreground and background characters apply to Striking, Common, Up - Down and Left - Right
    // only.
    const bool chars = effect != WordArtEffect::Follow && effect != WordArtEffect::Cycle;
    for (QWidget *w : std::initializer_list<QWidget *>{c_.frameChars, c_.lblWZbjFront, c_.lblWZbjBack, c_.textWZbjFront,
                                                       c_.textWZbjBack})
        w->setEnabled(chars);
}

// Cycle draws with half-width characters only; the others are dropped as
// they are typed.
void frmWordArt::textWZLoop_Change()
{
    const QString text = c_.textWZLoop->text();
    QString kept;
    // WordArtCharacters keeps each surrogate pair together, so it is tested as one character.
    for (const QString &ch : WordArtCharacters(text))
        if (!isFullWidth(ch))
            kept += ch;
    if (kept != text) {
        const int cursor = c_.textWZLoop->cursorPosition();
        c_.textWZLoop->setText(kept); // runs this handler again with nothing to drop
        // Worked example: with the cursor at 5 and one character dropped from a 5-unit text, kept
        // has 4 units and the cursor goes to 4.
        c_.textWZLoop->setCursorPosition(std::min(cursor, static_cast<int>(kept.size())));
        return;
    }
    c_.textWZLoop->setToolTip(texts::cycleTip());
    cycle_ = text;
}

void frmWordArt::keepOneHalfWidth(QLineEdit *box)
{
    // An empty entry and a full-width one are both replaced with a single blank.
    if (box->text().isEmpty() || isFullWidth(box->text()))
        box->setText(QStringLiteral(" "));
}

void frmWordArt::jointMode_Click()
{
    const bool on = c_.chkWZBeginAddMode->isChecked();
    c_.frameJoint->setEnabled(on);
    for (QRadioButton *option : c_.optWZAddMode)
        option->setEnabled(on);
    if (!on)
        joint_ = JointMode::None;
    else
        joint_ = c_.optWZAddMode[0]->isChecked() ? JointMode::Horizontal : JointMode::Vertical;
}

void frmWordArt::fontSize_Change(int value)
{
    // Worked example: the value 21 shows as "10.5", and 20 shows as "10".
    c_.textWZFontSize->setText(QString::number(value / 2.0));
    applySurfaceFont();
}

void frmWordArt::applySurfaceFont()
{
    // The size is passed in points, the scroll value halved, together with the trimmed name and
    // both style buttons' states.
    WZTempPicBox.setFont(c_.textWZFontName->text().trimmed(), c_.WZFontSizeScroll->value() / 2.0,
                         c_.chkWZFontB->isChecked(), c_.chkWZFontI->isChecked());
}

// The view shows the lines; the window keeps the text with its CR LF ends.
void frmWordArt::showDisplay(const QString &text)
{
    display_ = text;
    QString lines = text;
    // Worked example: "ab\r\ncd\r\n" becomes "ab\ncd" once the final LF is chopped, so the view
    // shows no empty last line.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (lines.endsWith(QLatin1Char('\n')))
        lines.chop(1);
    c_.textWZShowBox->setPlainText(lines);
}

} // namespace wordart
