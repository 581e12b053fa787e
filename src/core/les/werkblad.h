// SPDX-License-Identifier: GPL-3.0-or-later
// What a lesson says to the teacher (the right answer of each question, in words) and its
// worksheet: a page to print with the lesson's steps, their pictures, the questions and room to
// write, or with the answers and notes. Made as HTML for a text document; the pictures are named
// and drawn by the caller. No Qt here.
#pragma once

#include "les.h"

#include <functional>
#include <string>
#include <vector>

// The right answer of a question in words, for the teacher: the number (with its margin), the
// right choice, or the rule a point must meet with the example of the lesson.
std::string AntwoordVoorDocent(const LesVraag& vraag, const Taal& taal);

// The teacher's part under a step in the lesson window: a heading, the lesson's goal (on its first
// step), the right answer in words and the teacher's note, as HTML.
std::string DocentHtml(const Les& les, int stap, const Taal& taal);

// A text of a lesson as HTML paragraphs: special characters escaped, a blank line starts a new
// paragraph, a single line break stays one.
std::string AlsAlineas(const std::string& tekst);
// Special characters of HTML escaped.
std::string HtmlVeilig(const std::string& tekst);

// The worksheet of a lesson as one HTML document. `plaatjes` gives for a step the names of its
// pictures (as the document will know them), in order; none for a step without a set-up. With
// `antwoorden` each question has its answer, explanation and the teacher's notes instead of room
// to write.
std::string WerkbladHtml(const Les& les, const Taal& taal, bool antwoorden,
                         const std::function<std::vector<std::string>(int stap)>& plaatjes);
