// The texts of the rules panel's pages, a blank line between paragraphs.
#include "RulesPages.h"

#include <algorithm>
#include <array>

#include "FrenchSpacing.h"

namespace RulesPages {
namespace {

// Supplies the French title, body text and page indicator of the rules panel from one constant
// table. Title and Text fetch their entry through Page, which forces the number into range, and
// pass the literal through Spaced, which turns UTF-8 bytes into a QString. Indicator takes the
// last step only and prints the number it is given. Nothing here changes after start, so the
// functions can be called in any order. The entries point to string literals, which last as long
// as the program and are never freed.
struct TPageText {
    // Shown in a label one line high and without word wrap, so it has to stay short.
    const char* Title;
    // Adjacent literals are joined by the compiler with nothing between them, so each piece must
    // carry its own space or line break at the joint. A single \n starts a new line within a
    // paragraph, as in the lists. The panel's label guesses the format of its text: anything that
    // looked like HTML tags would be taken as rich text, and the line breaks would be lost.
    const char* Text;
};

// The position is the page number less one, so « Le but » is page 1 and « Contre l'ordinateur »
// page 15. TRulesOverlay::ShowPage gives the same number to the illustration and to TryGoals, so
// moving or inserting an entry means moving the scene and the exercise with it. The table needs
// exactly Count entries: one too many does not compile, while one too few leaves null pointers at
// the end. Several texts describe their picture, such as the barred pawn with actions 1 and 2, and
// must change together with it. The panel does not scroll, so a text must fit its column.
const std::array<TPageText, Count> Pages{{
    {"Le but",
     "Torvella se joue à deux, bleu contre vert, sur un même écran : deux personnes jouent chacune à son tour "
     "avec la souris, ou une personne joue contre l'ordinateur.\n\n"
     "Chaque camp a deux pions, posés au départ sur les deux cases de sa pointe du losange : bleu à gauche, "
     "vert à droite.\n\n"
     "Le but : amener ses deux pions sur les deux cases de départ de l'autre camp, entourées ici de la couleur "
     "du camp qui doit les atteindre. Le premier camp qui y parvient gagne.\n\n"
     "Sur les pages qui montrent une action, « Essayer » ouvre un petit plateau où la faire vous-même."},
    {"Une nouvelle partie",
     "« Jouer » tire au sort un nouveau plateau. Seules les portes changent d'une partie à l'autre : les pions "
     "partent de leurs pointes, et les huit pastilles jaunes sont toujours posées sur les mêmes cases.\n\n"
     "Personne n'a encore la main : le premier pion cliqué, bleu ou vert, décide du camp qui ouvre la partie. "
     "Ce camp a 3 actions à chaque tour ; l'autre en a 4 à son premier tour, puis 3.\n\n"
     "Pendant une partie, « Jouer » demande « Abandonner la partie ? » : « Oui » tire au sort un nouveau "
     "plateau, « Non » laisse la partie continuer."},
    {"Les portes",
     "Chaque côté d'une case est un mur ou une porte. Un mur est une barre grise entre deux boules sombres ; "
     "une porte ouverte est un passage libre entre les deux boules. Sur l'image, une porte est entourée de vert, un "
     "mur de rouge.\n\n"
     "Un pion ne passe d'une case à une autre que par une porte ouverte.\n\n"
     "Une case qui tourne emporte ses six côtés, portes et murs. C'est à cela que sert une rotation : "
     "s'ouvrir un chemin vers le but, ou fermer celui de l'autre camp."},
    {"Choisir un pion",
     "Le compteur du camp qui a la main, de sa couleur, en bas de son côté, dit combien d'actions il lui reste "
     "dans ce tour. Celui de l'autre camp reste vide.\n\n"
     "Cliquez sur un de vos pions pour le choisir : au-dessus d'un pion que vous pouvez choisir, le pointeur "
     "devient une main. Le pion choisi est vif, les autres sont pâles. Vous pouvez changer de pion pendant le "
     "tour, tant que la règle des deux pions le permet.\n\n"
     "« Ce pion n'a pas d'actions possibles. Sélectionnez l'autre » : le pion cliqué ne peut rien faire ; "
     "cliquez sur votre autre pion."},
    {"Les trois zones d'une case",
     "Autour du pion choisi, chaque case voisine où il peut agir a trois zones :\n"
     "– en haut à gauche, tourner la case d'un sixième de tour vers la gauche, dans le sens inverse des "
     "aiguilles d'une montre ;\n"
     "– en haut à droite, la tourner vers la droite, dans le sens des aiguilles d'une montre ;\n"
     "– en bas et au milieu, y déplacer le pion.\n\n"
     "Sur une zone, le pointeur disparaît et l'image de l'action le remplace : une flèche jaune ou un anneau "
     "jaune. Cliquez pour agir. Là où l'action n'est pas permise, rien ne s'affiche et le pointeur reste."},
    {"Tourner une case",
     "Tourner une case voisine est une action : la case reste à sa place et ses portes tournent d'un sixième "
     "de tour avec elle.\n\n"
     "Une action ordinaire ne peut pas tourner :\n"
     "– une case du bord du plateau ;\n"
     "– une case qui porte un pion ;\n"
     "– une case sans porte, ou aux six portes ouvertes ;\n"
     "– une case que l'autre camp a tournée à son dernier tour.\n\n"
     "Votre camp peut tourner de nouveau, dans le même tour, une case qu'il vient de tourner, et tout pion "
     "peut passer par une case tournée. Sur l'image, les cases barrées ne tournent pas. Les pastilles de pouvoir ont "
     "leurs propres règles."},
    {"Déplacer un pion",
     "Déplacer le pion choisi est aussi une action : il passe par une porte ouverte dans une case voisine libre. "
     "Un mur l'arrête, et deux pions ne partagent jamais une case.\n\n"
     "Pointez le bas ou le milieu d'une case où il peut aller : l'anneau jaune remplace le pointeur. Cliquez, "
     "et le pion y va.\n\n"
     "Avec « Avec animations » coché, le pion glisse jusqu'à sa case et les cases tournent sous vos yeux ; "
     "sans, tout se fait d'un coup."},
    {"Les deux pions",
     "Vos deux pions doivent agir à chaque tour.\n\n"
     "Quand il ne vous reste qu'une action et que toutes celles du tour ont été faites par le même pion, le jeu "
     "choisit l'autre pion pour vous : la dernière action est la sienne, et le premier ne peut plus être "
     "choisi. Sur l'image, le pion barré a fait les actions 1 et 2 : l'autre fera la dernière.\n\n"
     "Si cet autre pion ne peut rien faire : « Ce pion n'a plus d'actions possibles. Il faut annuler au moins "
     "la dernière action ». Cliquez sur « Annuler » et jouez le tour autrement.\n\n"
     "Une pastille jaune dépensée ensuite ramène le compteur à 2 : le premier pion peut de nouveau agir, "
     "jusqu'à ce que le compteur retombe à 1."},
    {"Un tour, pas à pas",
     "Bleu ouvre la partie en cliquant sur un de ses pions : son compteur affiche 3.\n\n"
     "Ce pion tourne une case (1) : 2. Il se déplace (2) : 1. Comme il a fait toutes les actions du tour, le "
     "jeu choisit l'autre pion bleu, qui se déplace (3) : 0.\n\n"
     "À 0, plus aucun pion n'est choisi. Bleu peut encore annuler ou dépenser une pastille jaune.\n\n"
     "Vert clique sur un de ses pions : le compteur bleu s'efface et le vert affiche 4, car Vert n'a pas "
     "ouvert la partie. Tous les tours suivants comptent 3 actions."},
    {"Annuler",
     "« Annuler » annule les actions du tour en cours, une à une, de la dernière à la première ; à deux, il ne "
     "touche jamais au tour de l'autre camp.\n\n"
     "Chaque action annulée revient au compteur : la case tournée tourne en sens inverse, le pion déplacé "
     "revient sur sa case. Une pastille jaune ramassée retourne sur le plateau ; une pastille jaune dépensée "
     "revient dans la réserve, avec l'action qu'elle donnait en moins ; une pastille de pouvoir dépensée "
     "revient à sa place.\n\n"
     "Même à 0, vous pouvez annuler tant que l'autre camp n'a pas cliqué sur un de ses pions. L'ordinateur "
     "vous en laisse un court instant avant de prendre la main."},
    {"Les pastilles jaunes",
     "Au début de chaque partie, huit pastilles jaunes sont posées sur les mêmes cases. Un pion qui finit un "
     "déplacement sur l'une d'elles la ramasse : elle rejoint la réserve de son camp, tout en bas, de son "
     "côté.\n\n"
     "Pendant votre tour, un clic sur votre réserve dépense une pastille jaune : vous avez une action de plus, "
     "même quand votre compteur est à 0, tant que l'autre camp n'a pas pris la main.\n\n"
     "« Annuler » rend à la réserve une pastille dépensée, et remet sur sa case une pastille ramassée."},
    {"Les pastilles de pouvoir",
     "Chaque camp a deux pastilles orange et deux rouges, sous son compteur. Pendant votre tour, le pointeur "
     "devient une main sur celles que le pion choisi peut utiliser.\n\n"
     "Cliquez sur une pastille : elle clignote. Tournez alors une case avec les flèches, d'autant de "
     "sixièmes que vous voulez, dans un sens ou dans l'autre ; maintenez le bouton de la souris enfoncé pour "
     "continuer à tourner. Cliquez de nouveau sur la pastille pour finir.\n\n"
     "Le tout compte pour une seule action, d'après le tour net : un sixième vers la gauche défait un sixième "
     "vers la droite. Tant qu'une pastille clignote, aucun pion ne se déplace ni ne peut être choisi, et "
     "« Annuler », « Jouer » et la réserve jaune ne font rien."},
    {"Orange ou rouge",
     "Une pastille orange tourne une case voisine qu'une action ordinaire pourrait tourner ; dès le premier "
     "sixième, seule cette case tourne. Elle est dépensée si le tour net, les tours entiers mis à part, fait "
     "deux sixièmes ou plus. Un seul sixième compte comme une rotation ordinaire, et la pastille reste.\n\n"
     "Une pastille rouge tourne la case du pion lui-même, pion compris, pourvu qu'elle ait une porte et ne "
     "soit pas au bord : même une case aux six portes ouvertes ou que l'autre camp vient de tourner. Elle est "
     "dépensée dès que le tour net n'est pas un nombre entier de tours.\n\n"
     "Un nombre entier de tours ne compte pas : aucune action, et la pastille reste."},
    {"Gagner",
     "Un camp gagne dès qu'un déplacement amène son second pion sur les cases de départ de l'autre camp, même "
     "s'il lui reste des actions : « bleu gagne » ou « vert gagne ». Seul un déplacement fait gagner.\n\n"
     "Un nouveau plateau est alors tiré au sort, et le premier pion cliqué ouvre la nouvelle partie.\n\n"
     "Un pion de l'autre camp resté sur une de ces cases la bloque : tant qu'il y est, vous ne pouvez pas y "
     "entrer."},
    {"Contre l'ordinateur",
     "Choisissez « Ordinateur facile », « Ordinateur moyen » ou « Ordinateur fort » dans la liste "
     "(« Deux joueurs » pour jouer à deux). Cliquez sur « Jouer », puis sur un pion du camp "
     "que vous voulez : l'ordinateur joue l'autre, avec 4 actions à son premier tour.\n\n"
     "Quand votre compteur est à 0, il prend la main, montre chaque action sur sa case et la joue. Ensuite, "
     "cliquez sur un de vos pions ; d'ici là, « Annuler » annule tout son dernier tour, puis vos actions une à "
     "une. Pendant son tour aussi, « Jouer » demande « Abandonner la partie ? ».\n\n"
     "Face à l'ordinateur, un camp qui ne peut plus finir un tour perd : « L'ordinateur ne peut plus "
     "jouer », ou « Vous ne pouvez plus jouer », suivi du camp gagnant."},
}};

// Accepts any number and answers with the nearest page: 0 and -4 give the first entry, 99 the
// last. The reference points into the constant table, so it stays valid for the whole run.
const TPageText& Page(int page)
{
    // Clamping comes before the subtraction, so the index lies between 0 and Count - 1 and the
    // cast to an unsigned type never meets a negative value. Page 1 reads index 0, page 15 index
    // 14.
    return Pages[static_cast<std::size_t>(std::clamp(page, 1, Count) - 1)];
}

// The single way out for the panel's texts: Title, Text and Indicator all end here, so the table
// can be written with ordinary spaces around « » and before signs such as the colon, and the
// spacing rule is applied in one place. The argument must be UTF-8, because fromStdString decodes
// it as such; accents in another encoding would come out garbled.
QString Spaced(const char* text)
{
    return QString::fromStdString(GameTexts::FrenchSpacing(text));
}

} // namespace

// Builds a new string at each call and keeps none, which costs little as the panel asks only when
// it shows a page. A number out of range gives the title of the first or last page.
QString Title(int page)
{
    return Spaced(Page(page).Title);
}

// Uses the same clamped lookup as Title, so the two always belong to the same page, even for a
// number out of range.
QString Text(int page)
{
    return Spaced(Page(page).Text);
}

// Page 3 of 15 reads "3 / 15". The number is not clamped, unlike in Title and Text: 99 would read
// "99 / 15" beside the last page's text. The caller therefore has to pass a number already in
// range, as ShowPage does with FPage.
QString Indicator(int page)
{
    // Spaced takes a char pointer, so the QString goes to UTF-8 and back. The byte array from
    // toUtf8 is a temporary that lives until the end of this full expression, long enough for the
    // call; a pointer kept in a variable for a later statement would dangle. The first arg fills
    // %1 and the second %2, and digits cannot bring in a new place marker.
    return Spaced(QStringLiteral("%1 / %2").arg(page).arg(Count).toUtf8().constData());
}

} // namespace RulesPages
