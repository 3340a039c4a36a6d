#pragma once

// The captions, prompts and messages of My Art Library, as the user sees
// them in the user's language. Line breaks inside a message are CR LF.

#include <QString>

namespace artlib::texts {

QString ArtListLabel();    // "Art List:"
QString ArtContentLabel(); // the view's caption before anything is shown
QString EntryContent(const QString &name);
QString FavoriteContent();
QString ReadOnlyCaption();
// Captions of btnMyAL 0 to 4.
QString ButtonCaption(int index);

QString SaveQuestion();
QString ReadFailed();
// The second line of a failed read or save: the file and the reason.
QString FileAndCause(const QString &path, const QString &cause);
QString SaveFailed(const QString &path, const QString &cause);
QString ChangedSinceShown();

QString NewPrompt();
QString NewTitle();
QString BlankName();
QString ForbiddenName();
QString InvalidName();
QString NameExists();
QString CreateFailed();

QString DeleteQuestion(const QString &name);
QString DeleteFailed();

QString RenamePrompt(const QString &currentName);
QString RenameTitle();
QString RenameFailed();

QString FontSizePrompt();
QString FontSizeOutOfRange();
QString FontSizeTitle();
QString ActionFailed();

} // namespace artlib::texts
