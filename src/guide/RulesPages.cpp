// The texts of the rules panel's seven pages.
#include "RulesPages.h"

#include <algorithm>
#include <array>

namespace RulesPages {
namespace {

struct TPage {
    const char* Title;
    const char* Text;
};

const std::array<TPage, Count> Pages{{
    {"Le but",
     "Torvella se joue à deux sur un même écran : bleu contre vert. Chaque camp a deux pions, posés au départ "
     "sur les deux cases de sa pointe du losange : bleu à gauche, vert à droite.\n"
     "Le but : amener ses deux pions sur les cases de départ adverses. Le premier camp qui y parvient gagne.\n"
     "« Jouer » distribue un nouveau plateau : portes et pastilles changent à chaque partie."},
    {"Un tour",
     "Un tour compte 3 actions. Le camp qui n'a pas ouvert la partie en a 4 à son premier tour. Le chiffre de sa "
     "couleur, en bas, dit combien il en reste.\n"
     "Cliquez sur un de vos pions pour le choisir, puis sur une action autour de lui. Vos deux pions doivent agir "
     "à chaque tour : si l'un a tout fait, l'autre est choisi pour la dernière action.\n"
     "Quand le chiffre tombe à 0, l'autre camp prend la main en cliquant sur un de ses pions."},
    {"Tourner une case",
     "Une action peut tourner d'un sixième de tour une case voisine du pion choisi, avec ses portes : pointez le "
     "haut de la case à gauche pour tourner à gauche, à droite pour tourner à droite.\n"
     "Ne tournent jamais : les cases du bord, une case qui porte un pion, une case sans porte ou aux six portes "
     "ouvertes, une case que l'autre camp a tournée à son dernier tour.\n"
     "Ici, les cases barrées ne tournent pas."},
    {"Déplacer un pion",
     "Une action peut aussi déplacer le pion choisi vers une case voisine libre, à travers une porte ouverte. "
     "Un mur l'arrête, et deux pions ne partagent jamais une case.\n"
     "Là où le pion peut aller, l'anneau jaune remplace le pointeur : cliquez et le pion y va.\n"
     "Avec animations, il glisse jusqu'à sa nouvelle case."},
    {"Les pastilles jaunes",
     "Huit pastilles jaunes sont posées sur le plateau. Un pion qui finit un déplacement sur l'une d'elles la "
     "ramasse : elle rejoint la réserve de son camp, en bas, de son côté.\n"
     "Pendant votre tour, un clic sur votre réserve dépense une pastille jaune : vous avez une action de plus, "
     "même quand votre chiffre est à 0."},
    {"Les pastilles de pouvoir",
     "Chaque camp a deux pastilles orange et deux rouges. Cliquez sur une orange : elle clignote, et vous pouvez "
     "tourner une case voisine de plusieurs sixièmes, dans un sens ou dans l'autre, pour une seule action. "
     "La rouge fait tourner la case du pion lui-même, pion compris.\n"
     "Gardez le bouton appuyé pour tourner encore. Cliquez de nouveau sur la pastille pour finir. Un tour complet "
     "ne coûte rien ; un seul sixième compte comme une action ordinaire et garde l'orange."},
    {"Annuler, animations, ordinateur",
     "« Annuler » reprend les actions du tour en cours, une à une, de la dernière à la première.\n"
     "Sans « Avec animations », cases et pions changent de place d'un coup.\n"
     "Pour jouer contre l'ordinateur, choisissez « Ordinateur facile », « Ordinateur moyen » ou « Ordinateur "
     "fort » dans la liste sous « Avec animations » (« Deux joueurs » pour jouer à deux). Vous jouez le camp du "
     "premier pion que vous cliquez, l'ordinateur l'autre."},
}};

// French spacing: a guillemet, a colon or a semicolon never starts or ends a line apart from its word.
QString WithNonBreakingSpaces(QString text)
{
    const QString space(QChar(0x00A0));
    text.replace(QString::fromUtf8("« "), QString::fromUtf8("«") + space);
    text.replace(QString::fromUtf8(" »"), space + QString::fromUtf8("»"));
    text.replace(QStringLiteral(" :"), space + QStringLiteral(":"));
    text.replace(QStringLiteral(" ;"), space + QStringLiteral(";"));
    return text;
}

const TPage& Page(int page)
{
    return Pages[static_cast<std::size_t>(std::clamp(page, 1, Count) - 1)];
}

} // namespace

QString Title(int page)
{
    return QString::fromUtf8(Page(page).Title);
}

QString Text(int page)
{
    return WithNonBreakingSpaces(QString::fromUtf8(Page(page).Text));
}

QString Indicator(int page)
{
    return QStringLiteral("%1 / %2").arg(page).arg(Count);
}

} // namespace RulesPages
